// Runs each benchmark program in our interpreter, in lua5.4 and in haxe --interp, and prints the
// processor times and our ratio to each. Every program times its own work, so start-up and
// compilation are left out on all sides.
#include "script/Interp.h"
#include "script/Parser.h"
#include "script/std/StdLib.h"

#include "runtime/Binding.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct BenchPoint : rt::Object {
    RT_CLASS(BenchPoint)
    double x = 0, y = 0;
};

// Processor time, as lua's os.clock() and haxe's Sys.cpuTime() measure it: less disturbed by other
// work on the machine than the wall clock.
double cpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Seconds as the program printed them first on its output; negative when it did not run.
double runExternal(const std::string& cmd) {
    FILE* p = popen((cmd + " 2>/dev/null").c_str(), "r");
    if (!p) return -1;
    char buf[256] = {0};
    bool got = fgets(buf, sizeof buf, p) != nullptr;
    int status = pclose(p);
    if (!got || status != 0) return -1;
    return std::strtod(buf, nullptr);
}

double runOurs(const std::string& file) {
    auto in = rt::make<script::Interp>();
    script::bindStd(*in);
    in->variables.set("point", rt::Value(rt::make<BenchPoint>()));
    in->execute(script::Parser().parseString(readFile(file), file));
    double start = cpuSeconds();
    in->callFunction("run", {});
    return cpuSeconds() - start;
}

double runHaxe(const std::string& file, const std::string& work) {
    std::system(("mkdir -p '" + work + "' && cp '" + file + "' '" + work + "/Main.hx'").c_str());
    return runExternal("cd '" + work + "' && haxe --main Main --interp");
}

// The fastest of a few runs: the machine may be busy with other work.
template <class F> double best(F run) {
    double t = run();
    for (int i = 0; i < 2; ++i) {
        double again = run();
        if (again >= 0 && (t < 0 || again < t)) t = again;
    }
    return t;
}

std::string ratio(double ours, double other) {
    if (other <= 0) return "n/a";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2fx", ours / other);
    return buf;
}

} // namespace

RT_REFLECT(BenchPoint, "BenchPoint", "bench.BenchPoint") {
    b.field("x", &BenchPoint::x).field("y", &BenchPoint::y);
}

// script_bench [--ours-only] [program...]: all programs by default; --ours-only is for profiling.
int main(int argc, char** argv) {
    const std::string dir = BENCH_PROGRAMS;
    bool oursOnly = false;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--ours-only")
            oursOnly = true;
        else
            names.push_back(argv[i]);
    }
    if (names.empty()) names = {"fib", "loop", "strings", "sort", "fields", "closures"};
    const std::string work = "/tmp/quovel-script-bench";
    std::printf("%-10s %10s %10s %10s %12s %12s\n", "program", "ours s", "lua s", "haxe s", "ours/lua",
                "ours/haxe");
    for (const std::string& name : names) {
        std::string base = dir + "/" + name;
        double ours = best([&] { return runOurs(base + ".hxs"); });
        double lua = oursOnly ? -1 : best([&] { return runExternal("lua5.4 '" + base + ".lua'"); });
        double haxe = oursOnly ? -1 : best([&] { return runHaxe(base + ".hx", work); });
        std::printf("%-10s %10.3f %10.3f %10.3f %12s %12s\n", name.c_str(), ours, lua, haxe,
                    ratio(ours, lua).c_str(), ratio(ours, haxe).c_str());
    }
    return 0;
}
