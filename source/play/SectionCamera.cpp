/*
 * Picks the camera's point from a singer's midpoint plus fixed or per-character offsets, without
 * state.
 */
#include "source/play/SectionCamera.h"

SectionCamera::Point SectionCamera::target(bool mustHitSection, const Singer& dad, const Singer& boyfriend,
                                           const std::string& stage) {
    if (!mustHitSection) {
        // A custom opponent's follow offsets replace the fixed +150 and -100, whereas the player's
        // are added to the fixed ones.
        if (dad.isCustom) return {dad.midpoint.x + dad.followCamX, dad.midpoint.y + dad.followCamY};
        return {dad.midpoint.x + 150, dad.midpoint.y - 100};
    }
    const Point& m = boyfriend.midpoint;
    if (stage == "school" || stage == "schoolEvil")
        return {m.x - 200 + boyfriend.followCamX, m.y - 200 + boyfriend.followCamY};
    return {m.x - 100 + boyfriend.followCamX, m.y - 100 + boyfriend.followCamY};
}
