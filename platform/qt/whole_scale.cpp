#include "platform/whole_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QGuiApplication>

namespace {

// One factor, or a screen's name and its factor ("DP-1=1.5").
std::string WholeFactor(const std::string& entry)
{
    const std::size_t equals = entry.rfind('=');
    const std::size_t start = equals == std::string::npos ? 0 : equals + 1;
    const std::string number = entry.substr(start);
    char* end = nullptr;
    const double factor = std::strtod(number.c_str(), &end);
    if (number.empty() || *end != '\0' || !std::isfinite(factor) || factor <= 0)
        return entry;
    const long whole = std::max(1L, std::lround(factor));
    return entry.substr(0, start) + std::to_string(whole);
}

void RoundVariable(const char* name)
{
    if (const char* value = std::getenv(name))
        setenv(name, WholeScaleFactors(value).c_str(), 1);
}

} // namespace

std::string WholeScaleFactors(const std::string& setting)
{
    std::string whole;
    std::size_t from = 0;
    while (from <= setting.size()) {
        const std::size_t to = std::min(setting.find_first_of(";,", from), setting.size());
        whole += WholeFactor(setting.substr(from, to - from));
        if (to < setting.size())
            whole += setting[to];
        from = to + 1;
    }
    return whole;
}

void AskForWholeScale()
{
    RoundVariable("QT_SCALE_FACTOR");
    RoundVariable("QT_SCREEN_SCALE_FACTORS");
    // The screen's DPI (Xft.dpi 144) gives its factor by rounding too.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // A compositor that offers fractional scales would have the toolkit draw
    // the window at 1.5, a game pixel one buffer pixel here and two there;
    // without the offer it draws at the output's whole scale and the
    // compositor scales the buffer as a whole.
    const char* disabled = std::getenv("QT_WAYLAND_DISABLED_INTERFACES");
    const std::string fractional = "wp_fractional_scale_manager_v1";
    setenv("QT_WAYLAND_DISABLED_INTERFACES",
           (disabled && *disabled ? std::string(disabled) + "," + fractional : fractional).c_str(), 1);
}
