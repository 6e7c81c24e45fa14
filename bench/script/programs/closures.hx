class Main {
    static function main() {
        var t = Sys.cpuTime();
        var step = 3;
        var add = (a) -> a + step;
        var s = 0;
        for (i in 0...1000000) s = add(s) & 0xffff;
        Sys.println((Sys.cpuTime() - t) + " " + s);
    }
}
