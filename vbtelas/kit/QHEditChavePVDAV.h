#pragma once
// The key edit of pre-sales, DAVs and service-order DAVs (LogicaEditChavePVDAV
// holds what a key means); the lookup opens the PV/DAV dialog 12139 through
// the screen factory once SetPermiteConsulta was called.

#include <cstdint>
#include <string>

#include "vbtelas/kit/LogicaEditChavePVDAV.h"
#include "vbtelas/kit/QHEditChave.h"

class CQHEditChavePVDAV : public CQHEditChave {
public:
    CQHEditChavePVDAV(wxWindow* pai, wxWindowID id, long estilo = 0);
    ~CQHEditChavePVDAV() override;

    void SetTipoChave(uint8_t tipos) { m_logica.SetTipoChave(tipos); }
    void SetSituacao(uint8_t situacoes) { Altera([&] { m_logica.SetSituacao(situacoes); }); }
    void SetSituacaoNegada(uint8_t situacoes) {
        Altera([&] { m_logica.SetSituacaoNegada(situacoes); });
    }
    void SetPonteiroFilial(uint32_t ponteiro) {
        Altera([&] { m_logica.SetPonteiroFilial(ponteiro); });
    }
    void SetPermiteConsulta() { m_logica.SetPermiteConsulta(); }
    uint64_t GetChave(CQHDadosPVDAV* documento);

    void SetChave(uint64_t chave) override;
    void OnConsulta() override { m_logica.OnConsulta(); }
    bool Existe(const std::string& texto) override { return m_logica.Existe(texto); }
    std::string GetStaticText() override { return m_logica.GetStaticText(); }
    void MandaMensagem() override { m_logica.MandaMensagem(); }

private:
    template <class F>
    void Altera(F f) {
        Sincroniza();
        f();
        Aplica();
        SetStaticText();
    }

    LogicaEditChavePVDAV m_logica;
};
