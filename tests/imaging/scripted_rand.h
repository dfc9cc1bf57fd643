#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "raster/vex_rand.h"

// Feeds VexRand from a test's own function while in scope, then gives the
// generator back.
class CScriptedRand
{
public:
    explicit CScriptedRand(std::function<int(long)> draw)
    {
        Script() = std::move(draw);
        Next() = 0;
        vexrand::SetSource([] { return Script()(Next()++); });
    }

    // The listed values first, then fallback for every later draw.
    CScriptedRand(std::vector<int> values, int fallback)
        : CScriptedRand([values, fallback](long i) {
              return i < static_cast<long>(values.size()) ? values[i] : fallback;
          })
    {
    }

    ~CScriptedRand()
    {
        vexrand::SetSource(nullptr);
        Script() = nullptr;
    }

    CScriptedRand(const CScriptedRand&) = delete;
    CScriptedRand& operator=(const CScriptedRand&) = delete;

private:
    static std::function<int(long)>& Script()
    {
        static std::function<int(long)> s_script;
        return s_script;
    }
    static long& Next()
    {
        static long s_next = 0;
        return s_next;
    }
};
