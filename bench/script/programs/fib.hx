class Main {
    static function fib(n:Int):Int return n < 2 ? n : fib(n - 1) + fib(n - 2);
    static function main() {
        var t = Sys.cpuTime();
        var r = fib(27);
        Sys.println((Sys.cpuTime() - t) + " " + r);
    }
}
