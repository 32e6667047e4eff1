// Test controls that record what the passes do to them.
#pragma once

#include <string>
#include <vector>

#include "xuiContainer.h"
#include "xuiEvent.h"
#include "xuiRenderContext.h"

namespace vek::test {

// One call a probe saw, in the order of all probes sharing one journal.
struct ProbeCall {
    std::string what;  // "update", "render", "event"
    std::wstring id;
    xuiRect clip;      // render: the clip in effect
    xuiPoint point;    // event: the position handed over
};

using Journal = std::vector<ProbeCall>;

template <class Base>
class Probe : public Base {
public:
    Probe(Journal* journal, const std::wstring& id, xuiRect b, bool consumes = false)
        : journal(journal), consumes(consumes) {
        this->setId(id);
        this->setAutoInvalidate(false);
        this->setBounds(b.x, b.y, b.w, b.h, false);
        this->setAutoInvalidate(true);
    }
    ~Probe() override {
        if (destroyed) ++*destroyed;
    }

    void update(float) override { journal->push_back({"update", this->getId(), {}, {}}); }
    void render(xuiRenderContext* ctx) override {
        journal->push_back({"render", this->getId(), ctx->getClip(), ctx->getOrigin()});
    }
    bool handleEvent(const xuiEvent* ev) override {
        journal->push_back({"event", this->getId(), {}, {ev->x, ev->y}});
        return consumes;
    }

    int* destroyed = nullptr;

private:
    Journal* journal;
    bool consumes;
};

using ProbeControl = Probe<xuiControl>;

// A container probe that starts with a fixed position and size.
class ProbeContainer : public Probe<xuiContainer> {
public:
    ProbeContainer(Journal* journal, const std::wstring& id, xuiRect b, bool consumes = false)
        : Probe<xuiContainer>(journal, id, b, consumes) {
        setAutoLayout(false, false, false, false);
    }
};

inline std::vector<std::wstring> idsOf(const Journal& journal, const std::string& what) {
    std::vector<std::wstring> ids;
    for (const ProbeCall& call : journal)
        if (call.what == what) ids.push_back(call.id);
    return ids;
}

}  // namespace vek::test
