/*
 * Loads the text on the first get and keeps it in text_.
 */
#include "source/play/FirstUseText.h"

#include "runtime/Error.h"
#include "runtime/Log.h"
#include "source/core/QTBAssets.h"

const std::string& FirstUseText::get() const {
    if (!text_) {
        try {
            text_ = QTBAssets::getText(path_);
        } catch (const rt::Error& e) {
            RT_LOG(std::string(e.what()) + " Using \"" + fallback_ + "\"");
            // The fallback is cached too, so a failed read is not repeated until reset.
            text_ = fallback_;
        }
    }
    return *text_;
}
