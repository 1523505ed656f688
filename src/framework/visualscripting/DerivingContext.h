#pragma once

#include "framework/visualscripting/Blackboard.h"

/// What is in force while a tree's parameters are turned into nodes. Every node captures the prefix and the resolver
/// when it is created.
namespace Nivora::VisualScripting::DerivingContext {

/// Both reset everything.
void Begin();
void End();

/// The trees and sub-tree roots that are being derived, so that one which contains itself can be cut off.
void Add(const Object* param);
void Remove(const Object* param);
bool Contains(const Object* param);

void PushBlackboardPrefix(const std::string& prefix);
void PopBlackboardPrefix();
/// The pushed prefixes joined, outermost first.
const std::string& CurrentPrefix();
void SetCurrentPrefix(std::string prefix);

void PushBlackboardResolver(const std::string& key);
void PopBlackboardResolver();
const Ptr<BlackboardResolver>& CurrentResolver();
void SetCurrentResolver(Ptr<BlackboardResolver> resolver);

} // namespace Nivora::VisualScripting::DerivingContext
