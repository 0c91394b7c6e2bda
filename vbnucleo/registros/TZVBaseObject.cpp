/*
 * Supplies the runtime-class record that each TZVBaseObject reports, linked to a "CObject" record
 * whose null base ends the chain.
 */
#include "vbnucleo/registros/TZVBaseObject.h"

namespace {
const CRuntimeClass kClasseObject{"CObject", 0xFFFF, nullptr};
const CRuntimeClass kClasseBaseObject{"TZVBaseObject", 0xFFFF, &kClasseObject};
}  // namespace

const CRuntimeClass* TZVBaseObject::GetRuntimeClass() const { return &kClasseBaseObject; }

const CRuntimeClass* TZVBaseObject::GetThisClass() { return &kClasseBaseObject; }

const CRuntimeClass* TZVBaseObject::_GetBaseClass() { return &kClasseObject; }
