#pragma once
// CQHBufferDadosBase: a data facade whose read caches empty themselves after
// a time without cached reads (one minute unless set), measured on the
// clock seam's 32-bit tick count.

#include <cstdint>

#include "vbnucleo/acesso/QHAcesso.h"

class CQHBufferDadosBase : public CQHAcesso {
public:
    CQHBufferDadosBase() = default;

    // On: the idle time restarts now. Off: nothing expires.
    void SetRefresh(bool refresh);
    void SetMinutosInatividade(uint32_t minutos);

    virtual void LimparBuffer() = 0;

protected:
    // Empties every cache when more than the idle limit has passed since the
    // last cached read (unsigned arithmetic, so the tick wrap does no harm),
    // then takes now as the last use.
    void Refresh();
    long OnInicializa() override;

private:
    bool m_refresh = true;
    uint32_t m_ultimoUso = 0;
    uint32_t m_limiteInatividade = 60000;
};
