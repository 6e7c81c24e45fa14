class Main {
    static function main() {
        var t = Sys.cpuTime();
        var parts = [];
        for (i in 0...200000) parts.push("item" + i + ":" + (i % 7));
        var n = parts.join(",").length;
        Sys.println((Sys.cpuTime() - t) + " " + n);
    }
}
