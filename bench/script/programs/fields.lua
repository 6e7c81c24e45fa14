local t = os.clock()
local point = {x = 0.0, y = 0.0}
for i = 1, 1000000 do
    point.x = point.x + 1
    point.y = point.x * 0.5
end
print(os.clock() - t, point.y)
