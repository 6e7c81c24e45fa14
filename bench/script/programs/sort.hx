class Main {
    static function main() {
        var t = Sys.cpuTime();
        var a = [];
        var seed = 42;
        for (i in 0...100000) {
            seed = (seed * 1103515245 + 12345) & 0x7fffffff;
            a.push(seed / 2147483647.0);
        }
        a.sort((x, y) -> x < y ? -1 : (x > y ? 1 : 0));
        Sys.println((Sys.cpuTime() - t) + " " + a[0]);
    }
}
