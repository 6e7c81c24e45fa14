local t = os.clock()
local parts = {}
for i = 0, 200000 - 1 do parts[#parts + 1] = "item" .. i .. ":" .. (i % 7) end
local n = #table.concat(parts, ",")
print(os.clock() - t, n)
