/*
 * Creates services on first use and ends them in a fixed order. A binding leads to `Instance`,
 * which builds the service inside a `Scope`, so that its `Inject` members search from this
 * container up through its parents. `Start` and `Dispose` share `_started`, the count of rows
 * whose start step has begun.
 */
#include "engine/inject/Container.hpp"

#include <stdexcept>
#include <utility>

#include "engine/Engine.hpp"

namespace velorun {

namespace {

thread_local std::shared_ptr<Container::Link> innermost;

}  // namespace

Container::Scope::Scope(std::shared_ptr<Link> link) : _outer(std::exchange(innermost, std::move(link))) {}
Container::Scope::~Scope() {
    innermost = std::move(_outer);
}

std::shared_ptr<Container::Link> Container::Scope::Current() {
    return innermost ? innermost : Engine::Current().Services().GetLink();
}

Container::Container(const Container* parent)
    : _link(std::make_shared<Link>(Link{this, parent ? parent->_link : nullptr})) {}

Container::~Container() {
    End();
}

void Container::Start() {
    // The loop reads the size afresh each time, so services bound during a start step are started
    // in the same call.
    const Scope scope(_link);
    while (_started < _rows.size()) Instance(_started++).Initialize();
}

void Container::Dispose() {
    for (size_t row = 0; row < _started; ++row) _rows[row].service->Dispose();
    _started = 0;
    // Services that were created but never started are retired too.
    for (const Row& row : _rows) {
        if (row.service) row.service->Retire();
    }
}

void Container::End() {
    Dispose();
    for (; !_rows.empty(); _rows.pop_back()) _rows.back().service.reset();
    // Others may still hold the link; the null makes `Find` pass on to the parent.
    _link->container = nullptr;
}

Service& Container::Instance(size_t row) {
    if (!_rows.at(row).service) {
        const Scope scope(_link);
        _rows[row].service = _rows[row].create();
    }
    return *_rows[row].service;
}

Container::Found Container::Find(std::shared_ptr<Link> link, std::type_index type) {
    for (; link; link = link->parent) {
        if (!link->container) continue;
        const auto& bindings = link->container->_bindings;
        if (const auto binding = bindings.find(type); binding != bindings.end()) return {binding->second(), link};
    }
    return {};
}

void Container::ThrowUnbound(std::string_view type) {
    throw std::logic_error("nothing is bound to " + std::string(type));
}

}  // namespace velorun
