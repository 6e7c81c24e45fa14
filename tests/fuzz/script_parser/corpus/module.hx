package mods;
import flixel.FlxSprite;
using StringTools;
@:keep class Thing extends FlxSprite {
    public static var count:Int = 0;
    public var p(get, set):Float;
    var r = ~/[a-z]+/gi;
    public function new(x:Float, y:Float) { super(x, y); count++; }
    override function update(elapsed:Float) { super.update(elapsed); this.x += cast(elapsed, Float); }
    function get_p() return 1; function set_p(v) return v;
}
typedef T = { a:Int };
