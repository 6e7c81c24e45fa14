// hxs FILE: runs a script (classes allowed) with the standard library bound; trace prints
// "file:line: text". An uncaught error prints its message and exits with status 1.
#include "script/InterpEx.h"
#include "script/ParserEx.h"
#include "script/std/StdLib.h"

#include "runtime/CycleCollector.h"

#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hxs FILE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "hxs: cannot read %s\n", argv[1]);
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    int status = 0;
    try {
        rt::Ref<script::InterpEx> interp = rt::make<script::InterpEx>();
        script::bindStd(*interp);
        interp->execute(script::ParserEx().parseString(text.str(), argv[1]));
    } catch (const std::exception& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", e.what());
        status = 1;
    }
    // Cycles the script left go too, so that the leak checker reports only real leaks.
    rt::CycleCollector::collect();
    return status;
}
