var x = [1, 2.5, "a" => 3];
function update(elapsed:Float) { for (i in 0...10) if (i % 2 == 0) x[i] += elapsed else continue; }
var m = [for (k => v in ["a" => 1]) k + v];
switch (x) { case 1, 2: trace('a $x ${x + 1}'); case v if (v > 3): null; default: }
try throw "e" catch (e:String) trace(e);
var f = (a, ?b:Int) -> a + b;
