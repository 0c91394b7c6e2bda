#pragma once
// Base of the cleaners that, after a conversion, rebuild a pair of owner and
// detail files of the company's base so that the detail file holds only the
// runs its owners refer to. Works in the company's data folder and its
// transfer folder, never on the local replicated base.

#include "vbnucleo/arquivos/QHArquivos.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/registros/ZVInicializador.h"

class CQHLimpaDepenciasBase : public CZVInicializador {
public:
    CQHLimpaDepenciasBase() = default;
    ~CQHLimpaDepenciasBase() override;
    CQHLimpaDepenciasBase(const CQHLimpaDepenciasBase&) = delete;
    CQHLimpaDepenciasBase& operator=(const CQHLimpaDepenciasBase&) = delete;

    // 0, or a negative status; the data folder changes only at the end.
    virtual long LimpaDependencias() = 0;

protected:
    // Works out the folders (0x800407BF for a company without a data
    // folder) and empties the company's transfer folder (0x80043F10).
    long OnInicializa() override;
    // Empties and removes the transfer folder again (0x80043F10).
    long OnFinaliza() override;

    CQHArquivos m_arquivos;
    CQHGeradorMD5 m_geradorMD5;
};
