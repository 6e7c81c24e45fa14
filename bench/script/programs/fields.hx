class Point {
    public var x = 0.0;
    public var y = 0.0;
    public function new() {}
}
class Main {
    static function main() {
        var t = Sys.cpuTime();
        var point = new Point();
        for (i in 0...1000000) {
            point.x = point.x + 1;
            point.y = point.x * 0.5;
        }
        Sys.println((Sys.cpuTime() - t) + " " + point.y);
    }
}
