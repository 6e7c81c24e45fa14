local t = os.clock()
local a, seed = {}, 42
for i = 1, 100000 do
    seed = (seed * 1103515245 + 12345) & 0x7fffffff
    a[i] = seed / 2147483647.0
end
table.sort(a, function(x, y) return x < y end)
print(os.clock() - t, a[1])
