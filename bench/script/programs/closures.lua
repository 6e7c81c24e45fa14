local t = os.clock()
local step = 3
local add = function(a) return a + step end
local s = 0
for i = 1, 1000000 do s = add(s) & 0xffff end
print(os.clock() - t, s)
