#pragma once
// What the pre-sale/DAV key edit means: the number of a pre-sale (kind 1),
// DAV (2) or service-order DAV (4) typed or looked up, accepted by its kind,
// branch and situation bits. Works on the key edit's model and the edit's data
// access, both borrowed; CQHEditChavePVDAV forwards its hooks here.

#include <cstdint>
#include <string>

#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbtelas/kit/ModeloEditChave.h"

class LogicaEditChavePVDAV {
public:
    LogicaEditChavePVDAV(ModeloEditChave& edit, CQHBaseParaRotinas& dados)
        : m_edit(edit), m_dados(dados) {}

    // The kinds only stored; the other three empty the edit when they change.
    void SetTipoChave(uint8_t tipos) { m_tipos = tipos; }
    void SetSituacao(uint8_t situacoes);
    void SetSituacaoNegada(uint8_t situacoes);
    void SetPonteiroFilial(uint32_t ponteiro);
    void SetPermiteConsulta() { m_permiteConsulta = true; }
    uint8_t GetTipoChave() const { return m_tipos; }

    void SetChave(uint64_t chave);
    // The shown document (state 0 only; else empty) into the given record;
    // its key, 0 for none.
    uint64_t GetChave(CQHDadosPVDAV* documento);
    void OnConsulta();
    bool Existe(const std::string& texto);
    std::string GetStaticText();
    void MandaMensagem();

    // "Consulta " and the accepted kinds, as the lookup dialog's caption.
    static std::string TituloConsulta(uint8_t tipos);

private:
    bool LeDocumento(uint64_t chave, uint16_t partes, CQHDadosPVDAV* documento);

    ModeloEditChave& m_edit;
    CQHBaseParaRotinas& m_dados;
    uint8_t m_tipos = CQHDadosPVDAV::kTipoPV;
    uint8_t m_negadas = 0;
    uint8_t m_exigidas = 0;
    uint32_t m_filial = 0;
    bool m_permiteConsulta = false;
};
