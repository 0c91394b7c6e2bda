/*
 * Runs the timed import of the ERP's data when the master record allows it, and fills the
 * identification record for a branch named by its ERP code. The import passes its gates in order:
 * object started, import enabled, interval elapsed, flags trimmed to the company's modules. A
 * skipped import returns the non-negative read status, so the sign alone does not tell it from one
 * that ran.
 */
#include "vbservidor/logica/ServidorIntegracao.h"

// Requests the ERP makes of the server program: the automatic import of its
// master data and the program identification.

#include <algorithm>
#include <cstring>
#include <string>

#include "vbnucleo/arquivos/QHAcessoRegistry.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/registros/QHDadosEmpresa.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// Equipment and brands/models come only with the technical-assistance module.
constexpr uint32_t kFlagEquipamentos = 0x2000;
constexpr uint32_t kFlagAtualizacaoAutomatica = 0x80000000u;

}  // namespace

long CServidorIntegracao::ImportarDadosVelmo() {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHBufferDados* dados = GetConexoes();
    CQHDadosMestre mestre;
    const long leitura = dados->LeMestre(&mestre);
    if (leitura < 0) return leitura;
    if (mestre.GetHabilitaAtualizacaoAutomaticaVelmo() == 0) return leitura;
    // A zero date means no import was recorded yet, so the interval is not checked.
    if (mestre.GetDataUltimaAtualizacaoAutomaticaVelmo() != 0) {
        CQHDataEx agora;
        agora.SetDataHoraAtual();
        const CQHDataEx ultima(mestre.GetDataUltimaAtualizacaoAutomaticaVelmo(),
                               mestre.GetHoraUltimaAtualizacaoAutomaticaVelmo());
        uint64_t minutos = 0;
        try {
            minutos = agora.GetDiferencaMinutos(ultima, true);
        } catch (...) {
            return E_FAIL;
        }
        // With an interval of 30, a run 30 minutes ago still waits; 31 lets the import go.
        if (minutos <= mestre.GetMinutosEntreAtualizaAutomaticaVelmo()) return leitura;
    }
    uint32_t flags = mestre.GetFlagAtualizacaoAutomaticaVelmo();
    if ((flags & kFlagEquipamentos) != 0) {
        CQHDadosEmpresa empresa;
        if (const long r = dados->LeEmpresa(&empresa); r < 0) return r;
        if (empresa.GetPossuiVelmoManuvel() != 1) flags &= ~kFlagEquipamentos;
    }
    const long importacao = dados->AtualizarBaseDados(flags);
    if (importacao < 0) return importacao;
    // Reached only after a successful import, so a failed one is not stamped here.
    dados->GravaDataAtualizacoes(flags | kFlagAtualizacaoAutomatica);
    return importacao;
}

long CServidorIntegracao::BuscaMD5(uint32_t codigoVelmoFilial, REG_VQ_INFO* info) {
    if (info == nullptr) return E_INVALIDARG;
    std::memset(info, 0, sizeof *info);
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    uint32_t filial = 0;
    const long status = GetPonteiroFilialQH(codigoVelmoFilial, &filial);
    // An unknown branch gives a non-negative status with Preenchido still 0; callers must test
    // that field.
    if (status < 0 || filial == 0) return status;
    const std::string identificacao = CQHAcessoRegistry::GetIdentificacaoPAF();
    std::memcpy(info->Identificacao, identificacao.data(),
                std::min(identificacao.size(), sizeof info->Identificacao));
    info->Preenchido = 1;
    return status;
}
