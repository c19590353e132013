#pragma once

#include <QPointer>

#include <utility>

// The one open window of a kind: the open one, else a new one (also after the last was closed and
// deleted), called with `Aufruf(argumente...)` to (re)load it.
template <typename F, typename... A> F* EinzigesFenster(A&&... argumente) {
    static QPointer<F> offen;
    if (!offen)
        offen = new F;
    offen->Aufruf(std::forward<A>(argumente)...);
    return offen;
}
