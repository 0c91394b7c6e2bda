/*
 * Links ECF operations to the ERP by way of records kept in one file per month, and opens and
 * closes the ERP connection along with the server object. GeraRegistroIntegracao finds or appends
 * a record and hands out a monthly composite key built from its month and position.
 * LeRegistroIntegracao and ExcluiRegistroIntegracao take that key apart again to reach the same
 * record. Both writers take the MARCA_INTEGRACAO mark before opening a month. Negative results
 * mean failure throughout.
 */
#include "vbservidor/logica/ServidorIntegracao.h"

// Start and stop of the integration object and its integration records.

#include <cstring>

#include "vbnucleo/arquivos/QHArqBufferIntegracao.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/servidor/StatusServidor.h"

// Finaliza has to run here, while m_conexaoVelmo still exists; a virtual call from the base
// destructor would no longer reach this class's OnFinaliza.
CServidorIntegracao::~CServidorIntegracao() { Finaliza(); }

// The base starts first, and its non-negative result is what the caller gets back once the ERP
// connection is open too.
long CServidorIntegracao::OnInicializa() {
    const long versao = CServidor::OnInicializa();
    if (versao < 0) return versao;
    CQHDadosErro erro;
    if (m_conexaoVelmo.Inicializa(&erro, GetDadosInicializa())) return versao;
    // A session refused without an error must not pass for an open one.
    const long status = erro.GetHr();
    return status < 0 ? status : HR_VELMO_ENTRADA_AUSENTE;
}

long CServidorIntegracao::OnFinaliza() {
    // A start that failed before the connection was loaded has nothing to close here, but the base
    // is still finished. The order is the reverse of OnInicializa.
    if (m_conexaoVelmo.Carregada()) {
        CQHDadosErro erro;
        m_conexaoVelmo.Finaliza(&erro);
    }
    return CServidor::OnFinaliza();
}

uint64_t CServidorIntegracao::ChaveIntegracao(uint32_t periodo, uint32_t posicao) {
    return CQHChaveComposta::CreateChaveComposta(TipoChaveMensal, kModuloIntegracao, periodo,
                                                 posicao);
}

// Turns a yyyymmdd date into the ERP's day number: 20240315 splits into 2024, 3 and 15. Date 0
// means no date and succeeds with day 0; a refused date also leaves 0 in dia, so the status tells
// them apart.
long CServidorIntegracao::DiaVelmo(uint32_t data, uint32_t* dia) {
    *dia = 0;
    if (data == 0) return 0;
    const auto numero = JanelaDatas::Atual().DiaCompacto(static_cast<int>(data / 10000),
                                                         static_cast<int>(data / 100 % 100),
                                                         static_cast<int>(data % 100));
    if (!numero || data % 100 == 0 || data % 100 > 31) return E_INVALIDARG;
    *dia = *numero;
    return 0;
}

// Takes yyyymm, so 202403 splits into 2024 and 3. Unlike DiaVelmo, it has no shortcut for 0.
long CServidorIntegracao::MesVelmo(uint32_t mes, uint16_t* numero) {
    *numero = 0;
    const auto n =
        JanelaDatas::Atual().MesCompacto(static_cast<int>(mes / 100), static_cast<int>(mes % 100));
    if (!n) return E_INVALIDARG;
    *numero = *n;
    return 0;
}

// Repeating a call with the same operations and key returns the live record already written
// instead of adding a second one. On failure chaveIntegracao stays 0.
long CServidorIntegracao::GeraRegistroIntegracao(uint8_t operacaoIntegracaoECF,
                                                 uint64_t chaveCompostaECF, uint8_t operacaoVelmo,
                                                 uint64_t* chaveIntegracao,
                                                 REG_QH_INTEGRACAO_VELMO* registro) {
    *chaveIntegracao = 0;
    std::memset(registro, 0, sizeof *registro);
    CQHArqBufferIntegracao buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    // The mark is taken before the search and stays in scope until the return, so the lookup and
    // the append that depends on it fall under the same mark.
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, buffer, GetBaseLocal(), MARCA_INTEGRACAO); r < 0) {
        return r;
    }
    CQHDataEx agora;
    agora.SetDataHoraAtual();

    uint32_t m0 = 0;
    switch (CQHChaveComposta::GetTipo(chaveCompostaECF)) {
        case TipoChaveDiaria:
            // A daily key carries yyyymmdd, so 20240315 gives month 202403; a monthly key already
            // holds yyyymm.
            m0 = static_cast<uint32_t>(CQHChaveComposta::GetPeriodo(chaveCompostaECF) / 100);
            break;
        case TipoChaveMensal:
            m0 = static_cast<uint32_t>(CQHChaveComposta::GetPeriodo(chaveCompostaECF));
            break;
        default:
            return QH_E_TIPO_CHAVE;
    }
    // The ERP's month number is checked before anything is written.
    uint16_t mesVelmo = 0;
    if (const long r = MesVelmo(m0, &mesVelmo); r < 0) return r;

    const uint32_t mesAtual = agora.GetData() / 100;
    // The step rolls over the year: from 202311 it visits 202312, then 202401. If m0 lies after
    // the current month the loop does not run and the record is simply added to m0.
    for (uint32_t m = m0; m <= mesAtual; m = (m % 100 == 12) ? (m / 100 + 1) * 100 + 1 : m + 1) {
        if (buffer.ExisteArquivo(0x1, static_cast<int32_t>(m), false) == 0) continue;
        if (const long r = buffer.AbrirPeriodo(static_cast<int32_t>(m), 'G', false); r < 0) {
            return r;
        }
        const int64_t n = buffer.ArqIntegracao.GetQuantidadeRegistros();
        for (int64_t i = 1; i <= n; ++i) {
            REG_QH_INTEGRACAO_VELMO lido;
            if (const int e = buffer.ArqIntegracao.LeRegistro(i, &lido); e != 0) {
                return StatusArquivo(e);
            }
            // Excluded records don't match, so an operation whose record was excluded gets a new
            // one.
            if (lido.Excluido == 0 && lido.OperacaoIntegracaoECF == operacaoIntegracaoECF &&
                lido.OperacaoVelmo == operacaoVelmo && lido.ChaveCompostaECF == chaveCompostaECF) {
                *registro = lido;
                *chaveIntegracao = ChaveIntegracao(m, static_cast<uint32_t>(i));
                return 0;
            }
        }
    }

    if (const long r = buffer.AbrirPeriodo(static_cast<int32_t>(m0), 'G', false); r < 0) return r;
    const uint64_t comprimento = buffer.ArqIntegracao.GetLength();
    // The record must carry its own position, so that is worked out from the file length before
    // writing and compared afterwards with the index the write reports.
    const uint32_t p = static_cast<uint32_t>(comprimento / sizeof(REG_QH_INTEGRACAO_VELMO));

    registro->ChaveCompostaECF = chaveCompostaECF;
    registro->DataIntegracao = agora.GetData();
    registro->HoraIntegracao = agora.GetHora();
    registro->PosicaoVelmo = p;
    registro->MesAnoVelmo = mesVelmo;
    registro->OperacaoVelmo = operacaoVelmo;
    registro->OperacaoIntegracaoECF = operacaoIntegracaoECF;
    int64_t indice = 0;
    if (const int e = buffer.ArqIntegracao.GravaRegistro(registro, &indice); e != 0) {
        return StatusArquivo(e);
    }
    if (indice == static_cast<int64_t>(p)) {
        *chaveIntegracao = ChaveIntegracao(m0, p);
        return 0;
    }
    // Landed elsewhere: the number the ERP would get is not the record's.
    registro->Excluido = 1;
    buffer.ArqIntegracao.GravaRegistro(registro, &indice);
    return QH_E_TIPO_CHAVE;
}

long CServidorIntegracao::LeRegistroIntegracao(uint64_t chave, REG_QH_INTEGRACAO_VELMO* registro) {
    std::memset(registro, 0, sizeof *registro);
    if (CQHChaveComposta::GetTipo(chave) != TipoChaveMensal) return QH_E_TIPO_CHAVE;
    CQHArqBufferIntegracao buffer;
    const long inicio = InicializaBuffer(&buffer);
    if (inicio < 0) return inicio;
    const auto periodo = static_cast<int32_t>(CQHChaveComposta::GetPeriodo(chave));
    if (const long r = buffer.AbrirPeriodo(periodo, 'L', false); r < 0) return r;
    const auto posicao = static_cast<int64_t>(CQHChaveComposta::GetPosicao(chave));
    if (const int e = buffer.ArqIntegracao.LeRegistro(posicao, registro); e != 0) {
        return StatusArquivo(e);
    }
    // Returns the buffer's own start status, which need not be 0, so callers should test for
    // negative values. An excluded record is still read, with Excluido set.
    return inicio;
}

long CServidorIntegracao::LeRegistroIntegracao(uint64_t chave,
                                               _REG_QH_INTEGRACAO_VELMOPS* registro) {
    REG_QH_INTEGRACAO_VELMO reg;
    const long status = LeRegistroIntegracao(chave, &reg);
    // The caller's structure is touched only after a successful read; with a null pointer the call
    // just reports the status.
    if (status >= 0 && registro != nullptr) RegToPs(reg, registro);
    return status;
}

long CServidorIntegracao::ExcluiRegistroIntegracao(uint64_t chave) {
    if (CQHChaveComposta::GetTipo(chave) != TipoChaveMensal) return QH_E_TIPO_CHAVE;
    CQHArqBufferIntegracao buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, buffer, GetBaseLocal(), MARCA_INTEGRACAO); r < 0) {
        return r;
    }
    const auto periodo = static_cast<int32_t>(CQHChaveComposta::GetPeriodo(chave));
    if (const long r = buffer.AbrirPeriodo(periodo, 'G', false); r < 0) return r;
    auto posicao = static_cast<int64_t>(CQHChaveComposta::GetPosicao(chave));
    REG_QH_INTEGRACAO_VELMO reg;
    if (const int e = buffer.ArqIntegracao.LeRegistro(posicao, &reg); e != 0) {
        return StatusArquivo(e);
    }
    // The record is flagged and rewritten in place, so the positions held in other keys of that
    // month stay valid.
    reg.Excluido = 1;
    return StatusArquivo(buffer.ArqIntegracao.GravaRegistro(&reg, &posicao));
}

void CServidorIntegracao::RegToPs(const REG_QH_INTEGRACAO_VELMO& reg,
                                  _REG_QH_INTEGRACAO_VELMOPS* ps) {
    std::memset(ps, 0, sizeof *ps);
    // Only the first 24 bytes are carried over, which requires both structures to share that
    // layout; anything beyond them in ps stays zero.
    std::memcpy(ps, &reg, 24);
}
