#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Names.hpp"
#include "engine/reactive/Owner.hpp"

namespace velorun {

/// Base of what a container creates: managers and controllers. A constructor only sets members; work starts in
/// `Initialize`.
class Service : public Owner {
public:
    /// The start step. Steps run once, in binding order.
    virtual void Initialize() {}
    /// Runs, in binding order, when the container ends. Every service is still there.
    virtual void Dispose() {}

private:
    friend class Container;
};

/// Single instances by type. What a container lacks, it asks of its parent.
class Container {
public:
    /// A container's place in the family. It outlives the container, so that a latecomer finds the nearest living one.
    struct Link {
        Container* container;
        std::shared_ptr<Link> parent;
    };

    /// While one of these exists, new `Inject` members resolve through the given container.
    class Scope {
    public:
        explicit Scope(std::shared_ptr<Link> link);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

        /// The innermost scope's container, or else the running engine's.
        static std::shared_ptr<Link> Current();

    private:
        std::shared_ptr<Link> _outer;
    };

    explicit Container(const Container* parent = nullptr);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    /// Binds an object that outlives the container.
    template <class T>
    void BindInstance(T& instance) {
        _bindings[typeid(T)] = [&instance] { return const_cast<std::remove_const_t<T>*>(&instance); };
    }

    /// Binds one `Implementation` under each of `Interfaces` (under its own type when none is named).
    template <class Implementation, class... Interfaces>
    void Bind() {
        const size_t row = _rows.size();
        _rows.push_back({[] { return std::make_unique<Implementation>(); }, nullptr});
        if constexpr (sizeof...(Interfaces) == 0) BindRow<Implementation, Implementation>(row);
        (BindRow<Implementation, Interfaces>(row), ...);
    }

    /// Runs the start step of everything bound since the last call.
    void Start();

    /// Runs the services' dispose steps and ends their jobs. They can still be resolved.
    void Dispose();

    /// Disposes the services and destroys them, last bound first.
    void End();

    template <class T>
    T* TryResolve() const {
        return static_cast<T*>(Find(_link, typeid(T)).object);
    }

    template <class T>
    T& Resolve() const {
        if (T* object = TryResolve<T>()) return *object;
        ThrowUnbound(TypeName<T>());
    }

    const std::shared_ptr<Link>& GetLink() const { return _link; }

    struct Found {
        void* object = nullptr;
        std::shared_ptr<Link> provider;
    };
    static Found Find(std::shared_ptr<Link> link, std::type_index type);
    [[noreturn]] static void ThrowUnbound(std::string_view type);

private:
    struct Row {
        std::function<std::unique_ptr<Service>()> create;
        std::unique_ptr<Service> service;
    };

    template <class Implementation, class Interface>
    void BindRow(size_t row) {
        _bindings[typeid(Interface)] = [this, row]() -> void* {
            return static_cast<Interface*>(static_cast<Implementation*>(&Instance(row)));
        };
    }

    Service& Instance(size_t row);

    std::shared_ptr<Link> _link;
    std::vector<Row> _rows;
    std::unordered_map<std::type_index, std::function<void*()>> _bindings;
    size_t _started = 0;
};

}  // namespace velorun
