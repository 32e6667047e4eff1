// The root of every object in a screen's tree: kind, parent link, flag word and id.
#pragma once

#include <string>
#include <utility>

#include "xuiNodeFlags.h"
#include "xuiNodeKind.h"

namespace vek {

class xuiNodeWatch;

class xuiNode {
public:
    explicit xuiNode(int kind);
    // A copy shares kind, parent and flags but not the id.
    xuiNode(const xuiNode& other);
    xuiNode& operator=(const xuiNode& other);
    virtual ~xuiNode();

    // Whether this node is of the given kind, following the kind hierarchy.
    virtual bool isA(int kind) const;
    // Called after the child operations of a container or group set or cleared the parent.
    virtual void onParentChanged(xuiNode* newParent);
    // Called with the new word after every change of the flags.
    virtual void onFlagsChanged(int flags);

    int getKind() const { return kind; }
    xuiNode* getParent() const { return parent; }
    void setParent(xuiNode* newParent) { parent = newParent; }
    int getFlags() const { return flags; }
    void setFlags(int newFlags);
    void changeFlags(int bits, bool on);
    bool hasFlags(int bits) const { return (flags & bits) == bits; }
    // Whether this node is ancestor or lies somewhere below it.
    bool liesWithin(const xuiNode* ancestor) const;
    const std::wstring& getId() const { return id; }
    void setId(std::wstring newId) { id = std::move(newId); }

protected:
    int kind;
    xuiNode* parent = nullptr;
    int flags = xuiFlagsAll;
    std::wstring id;

private:
    friend class xuiNodeWatch;
    xuiNodeWatch* watches = nullptr;  // never copied
};

}  // namespace vek
