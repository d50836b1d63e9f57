// Running work on the GTK main loop from any thread, in the order it was queued.
#pragma once

#include <glib.h>

#include <functional>

namespace lumbira::platform {

inline void di_utas_utama(std::function<void()> f) {
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        +[](gpointer d) -> gboolean {
            (*static_cast<std::function<void()>*>(d))();
            return G_SOURCE_REMOVE;
        },
        new std::function<void()>(std::move(f)), +[](gpointer d) { delete static_cast<std::function<void()>*>(d); });
}

}  // namespace lumbira::platform
