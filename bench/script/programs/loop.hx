class Main {
    static function main() {
        var t = Sys.cpuTime();
        var s = 0.0;
        for (i in 0...10000000) s += i * 0.5;
        Sys.println((Sys.cpuTime() - t) + " " + s);
    }
}
