#include "vbnucleo/registros/TZVBaseParaDados.h"

const CRuntimeClass* TZVBaseParaDados::GetRuntimeClass() const { return GetThisClass(); }

const CRuntimeClass* TZVBaseParaDados::GetThisClass() {
    // Built on first use, so the base's record is never read before it exists.
    static const CRuntimeClass classe{"TZVBaseParaDados", 0xFFFF, TZVBaseObject::GetThisClass()};
    return &classe;
}
