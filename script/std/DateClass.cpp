/*
 * Gives scripts a Date class whose now and fromTime return objects holding one number, the
 * milliseconds since the epoch. Calendar parts are worked out from that number through local
 * whenever they are asked for, while getTime returns the number untouched.
 */
#include "script/std/StaticClass.h"
#include "script/std/StdLib.h"

#include "runtime/Error.h"

#include <chrono>
#include <ctime>

namespace script {

namespace {

// A point in time as Date shows it, in local time.
class DateObject final : public rt::Object {
  public:
    explicit DateObject(double ms) : ms_(ms) {}

    std::string toString() const override {
        std::tm t = local();
        char buf[32];
        std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &t);
        return buf;
    }
    rt::Value callMethod(std::string_view name, const rt::Args&) override {
        if (name == "getTime") return rt::Value(ms_);
        if (name == "toString") return rt::Value(toString());
        std::tm t = local();
        // tm_year counts from 1900, so 124 becomes 2024.
        if (name == "getFullYear") return rt::Value(int32_t(t.tm_year + 1900));
        // Months run from 0 for January, while getDate below starts at 1.
        if (name == "getMonth") return rt::Value(int32_t(t.tm_mon));
        if (name == "getDate") return rt::Value(int32_t(t.tm_mday));
        // 0 is Sunday.
        if (name == "getDay") return rt::Value(int32_t(t.tm_wday));
        if (name == "getHours") return rt::Value(int32_t(t.tm_hour));
        if (name == "getMinutes") return rt::Value(int32_t(t.tm_min));
        if (name == "getSeconds") return rt::Value(int32_t(t.tm_sec));
        throw rt::Error("Date has no method " + std::string(name));
    }

  private:
    std::tm local() const {
        double seconds = ms_ / 1000; // NaN and times past the clock's range read as the epoch
        // The range test comes before the cast, because converting NaN or a double too large for
        // time_t is undefined. The cast drops the fraction, so 1999 ms reads as second 1.
        std::time_t secs = seconds > -9e18 && seconds < 9e18 ? std::time_t(seconds) : 0;
        std::tm t{};
        localtime_r(&secs, &t);
        return t;
    }
    double ms_;
};

} // namespace

rt::Value makeDateClass() {
    StaticClass c("Date");
    c.fn("now", [](const rt::Args&) {
        auto now = std::chrono::system_clock::now().time_since_epoch();
        return rt::Value(
            rt::make<DateObject>(double(std::chrono::duration_cast<std::chrono::milliseconds>(now).count())));
    });
    c.fn("fromTime", [](const rt::Args& a) { return rt::Value(rt::make<DateObject>(a[0].asFloat())); });
    return c.value();
}

} // namespace script
