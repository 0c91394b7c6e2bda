#pragma once
// CQHZVFCDados: the holder of one module record; the record-list template's
// holder keeps a current and a reference copy. Everything here is empty.

#include <memory>

class CQHZVFCDados {
public:
    virtual ~CQHZVFCDados() = default;
    virtual void Limpar() {}
    // After a copy of the holder was offered to the views (notice 4).
    virtual void AposCopia() {}
    // A new holder with both copies; owned by the caller.
    virtual std::unique_ptr<CQHZVFCDados> Duplica() const { return nullptr; }
    // Both copies := the record (of the holder's record type).
    virtual void SetDados(const void* /*registro*/) {}
    virtual void ConfirmaDados() {}
    virtual bool FoiAlterado() const { return false; }
};
