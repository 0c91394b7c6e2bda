/*
 * Checks the master group by running five file routines in a fixed order, each of which finds its
 * files, opens a file frame and passes the records to a routine for that record kind. Two tables
 * describe the master and export files, so one loop serves several files. Most routines first ask
 * for a buffer, to learn that the group can start and in places which files exist, but the records
 * are read by path through the base class. A negative status travels up and ends the group,
 * whereas bad field values only add messages.
 */
#include "vbnucleo/check/QHCheckMestre.h"

#include <cstring>

#include "vbnucleo/arquivos/QHArqBufferExportacao.h"
#include "vbnucleo/arquivos/QHArqBufferMestre.h"
#include "vbnucleo/arquivos/QHArqBufferSincronizacao.h"
#include "vbnucleo/arquivos/QHArqBufferTrocaOperador.h"
#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/arquivos/RegVersao.h"
#include "vbnucleo/check/QHCheckBuffer.h"
#include "vbnucleo/check/QHCheckMensagens.h"

using namespace mensagenscheck;

namespace {

constexpr uint8_t kErro = CQHDadosTipoMensagem::kErro;

using Getter = std::string (CQHArquivos::*)(bool, bool) const;
using Rotina = void (CQHCheckMestre::*)(const uint8_t*);

// One file of a buffer: its label, path getter, record length, existence
// bit and record routine; unico for the files whose data is record 0.
struct ArquivoGrupo {
    const char* rotulo;
    Getter caminho;
    uint32_t tamanho;
    // Mask given to ExisteArquivo of the buffer that owns the file; it has a meaning only together
    // with that buffer.
    uint64_t bit;
    // Selects VerificaArquivoUnico instead of VerificaArquivo in the master loop. The export loop
    // does not consult it, and its rows are all false.
    bool unico;
    Rotina rotina;
};

// Rows stand in run order, not bit order: the version file comes first although its bit is 8. A
// new row needs the bit that the master buffer uses for that file, not the next free number.
constexpr ArquivoGrupo kArquivosMestre[] = {
    {"versão", &CQHArquivos::GetArqVersao, sizeof(REG_QH_VERSAO), 8, true,
     &CQHCheckMestre::VerificaRegistroVersao},
    {"mestre", &CQHArquivos::GetArqMestre, sizeof(REG_QH_MESTRE), 1, true,
     &CQHCheckMestre::VerificaRegistroMestre},
    {"mestre filial", &CQHArquivos::GetArqMestreFilial, sizeof(REG_QH_MESTRE_FILIAL), 2, false,
     &CQHCheckMestre::VerificaRegistroMestreFilial},
    {"controle ECF", &CQHArquivos::GetArqControleECF, sizeof(REG_QH_CTRL_EMISSOR_ECF), 4, false,
     &CQHCheckMestre::VerificaRegistroControleECF},
    {"de atalhos", &CQHArquivos::GetArqAtalho, sizeof(REG_QH_ATALHO), 16, false,
     &CQHCheckMestre::VerificaRegistroAtalho},
    {"limite de desconto", &CQHArquivos::GetArqLimiteDesconto, sizeof(REG_QH_LIMITE_DESCONTO), 32,
     false, &CQHCheckMestre::VerificaRegistroLimiteDesconto},
};

// The bits 1, 2 and 4 occur in the master table too, without conflict, since these are asked of
// the export buffer.
constexpr ArquivoGrupo kArquivosExportacao[] = {
    {"exportação", &CQHArquivos::GetArqExportacao, sizeof(REG_QH_EXPORTACAO), 1, false,
     &CQHCheckMestre::VerificaRegistroExportacao},
    {"exportação campo", &CQHArquivos::GetArqExportacaoCampo, sizeof(REG_QH_EXPORTACAO_CAMPO), 2,
     false, &CQHCheckMestre::VerificaRegistroExportacaoCampo},
    {"exportação categoria", &CQHArquivos::GetArqExportacaoCategoria,
     sizeof(REG_QH_EXPORTACAO_CATEGORIA), 4, false,
     &CQHCheckMestre::VerificaRegistroExportacaoCategoria},
};

}  // namespace

long CQHCheckMestre::Executa(const _REG_QH_FILTRO_CHECKPS& filtro) {
    return ExecutaGrupo(filtro.Mestre, "MESTRE", [this]() -> long {
        long resultado = 0;
        // The list fixes the order. A negative status from one routine skips the rest; otherwise
        // the status of the last one, CheckExportacao, becomes the result.
        for (long (CQHCheckMestre::*rotina)() :
             {&CQHCheckMestre::CheckArquivosMestre, &CQHCheckMestre::CheckLogCOO,
              &CQHCheckMestre::CheckMonitoramentoSincronizacao, &CQHCheckMestre::CheckTrocaOperador,
              &CQHCheckMestre::CheckExportacao}) {
            resultado = (this->*rotina)();
            if (resultado < 0) return resultado;
        }
        return resultado;
    });
}

long CQHCheckMestre::CheckArquivosMestre() {
    CQHArqBufferMestre* buffer = nullptr;
    // With no CheckBuffer the status is E_FAIL, which is negative, so the pointer below is used
    // only after a successful call.
    const long status =
        CheckBuffer == nullptr ? E_FAIL : CheckBuffer->GetBufferMestre(&buffer, false);
    if (status < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return status;
    }
    long resultado = 0;
    for (const ArquivoGrupo& a : kArquivosMestre) {
        // A missing master file is an error message but does not stop the loop. If all six were
        // missing, there would be six messages and the routine would still return 0, so the group
        // would go on.
        if (buffer->ExisteArquivo(a.bit, 0, false) == 0) {
            AdicionaMensagem(FormataMensagem(kArquivoNaoExiste, a.rotulo), kErro);
            continue;
        }
        const std::string caminho = (Arquivos().*a.caminho)(GetBaseLocal(), false);
        // Wraps the member pointer in the plain callback that both file routines accept. It refers
        // to the current row, so it must not be kept beyond this pass.
        const RotinaRegistro rotina = [&](const uint8_t* r) { (this->*a.rotina)(r); };
        resultado = ExecutaArquivo(a.rotulo, [&] {
            return a.unico ? VerificaArquivoUnico(caminho, a.tamanho, rotina)
                           : VerificaArquivo(caminho, nullptr, a.tamanho, rotina);
        });
        if (resultado < 0) return resultado;
    }
    return resultado;
}

long CQHCheckMestre::CheckLogCOO() {
    const std::string prefixo = Arquivos().GetArqControleCOO(GetBaseLocal(), false);
    // Opens the file frame without first testing for day files, unlike CheckArquivosDia, which
    // stays silent when there are none.
    return ExecutaArquivo("COO", [&] {
        return VerificaArquivosPeriodo(prefixo, true, sizeof(REG_QH_LOG_COO),
                                       [this](const uint8_t* r) { VerificaRegistroLogCOO(r); });
    });
}

long CQHCheckMestre::CheckMonitoramentoSincronizacao() {
    CQHArqBufferSincronizacao* buffer = nullptr;
    const long status =
        CheckBuffer == nullptr ? E_FAIL : CheckBuffer->GetBufferSincronizacao(&buffer);
    if (status < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return status;
    }
    // A missing monitor file gives no message; the status returned is not negative, so the next
    // routine still runs.
    if (buffer->ExisteArquivo(1, 0, false) == 0) return status;
    const std::string caminho = Arquivos().GetArqSincronizacao(GetBaseLocal(), false);
    return ExecutaArquivo("monitoramento sincronização", [&] {
        return VerificaArquivo(
            caminho, nullptr, sizeof(REG_QH_MONITORAMENTO_SINCRONIZACAO),
            [this](const uint8_t* r) { VerificaRegistroMonitoramentoSincronizacao(r); });
    });
}

long CQHCheckMestre::CheckArquivosDia(const char* rotulo, const std::string& prefixo,
                                      uint32_t tamanho, const RotinaRegistro& rotina) {
    // No day file: nothing to say, as for a missing plain file of the group.
    if (ArquivosPeriodo(prefixo, true).empty()) return 0;
    return ExecutaArquivo(rotulo,
                          [&] { return VerificaArquivosPeriodo(prefixo, true, tamanho, rotina); });
}

// The system keeps the operator changes and their payments in one file per
// day ("QHTRO"/"QHTOP" + yyyymmdd + ".DAT"): both families are walked by day.
long CQHCheckMestre::CheckTrocaOperador() {
    CQHArqBufferTrocaOperador* buffer = nullptr;
    // Only the status matters in this routine: a failed buffer ends the group before either family
    // of day files is walked.
    const long status =
        CheckBuffer == nullptr ? E_FAIL : CheckBuffer->GetBufferTrocaOperador(&buffer);
    if (status < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return status;
    }
    long resultado =
        CheckArquivosDia("troca operador", Arquivos().GetArqTrocaOperador(GetBaseLocal(), false),
                         sizeof(REG_QH_TROCA_OPERADOR),
                         [this](const uint8_t* r) { VerificaRegistroTrocaOperador(r); });
    // Payments are checked only after the operator changes went through without a negative status.
    if (resultado < 0) return resultado;
    resultado = CheckArquivosDia(
        "troca operador pagamento", Arquivos().GetArqTrocaOperadorPagto(GetBaseLocal(), false),
        sizeof(REG_QH_TROCA_OPERADOR_PAGTO),
        [this](const uint8_t* r) { VerificaRegistroTrocaOperadorPagamento(r); });
    return resultado;
}

long CQHCheckMestre::CheckExportacao() {
    CQHArqBufferExportacao* buffer = nullptr;
    const long status =
        CheckBuffer == nullptr ? E_FAIL : CheckBuffer->GetBufferExportacao(&buffer, false);
    if (status < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return status;
    }
    // Starts from the buffer status, so with no export file at all the routine returns that
    // non-negative value.
    long resultado = status;
    for (const ArquivoGrupo& a : kArquivosExportacao) {
        // An absent export file is skipped without a message, whereas an absent master file is an
        // error.
        if (buffer->ExisteArquivo(a.bit, 0, false) == 0) continue;
        const std::string caminho = (Arquivos().*a.caminho)(GetBaseLocal(), false);
        resultado = ExecutaArquivo(a.rotulo, [&] {
            return VerificaArquivo(caminho, nullptr, a.tamanho,
                                   [&](const uint8_t* r) { (this->*a.rotina)(r); });
        });
        if (resultado < 0) return resultado;
    }
    return resultado;
}

void CQHCheckMestre::VerificaRegistroVersao(const uint8_t* registro) {
    REG_QH_VERSAO r;
    std::memcpy(&r, registro, sizeof r);
    VerificaData(r.DataCriacao, "Data de criação", true);
    VerificaData(r.DataUltimaConversao, "Data da última conversão", true);
    // The upper limit is the version this program knows. An older base passes, down to 0, and a
    // base with a higher number is reported.
    VerificaFaixa16("Versão ECF", 0, kVersaoBaseDados, r.VersaoECF);
    // The rows must follow the order of kVersoesGrupo, because the loop pairs the two by index.
    // More rows than kQuantidadeGruposVersao do not compile; fewer would leave a null label and a
    // version of 0.
    const struct {
        const char* campo;
        uint16_t valor;
    } grupos[kQuantidadeGruposVersao] = {
        {"Versão Mestre", r.VersaoMestre},
        {"Versão ConexaoVelmo", r.VersaoConexaoVelmo},
        {"Versão CupomFiscal", r.VersaoCupomFiscal},
        {"Versão Integracao", r.VersaoIntegracao},
        {"Versão Log", r.VersaoLog},
        {"Versão MapaResumo", r.VersaoMapaResumo},
        {"Versão PVDAV", r.VersaoPVDAV},
        {"Versão Relatorio", r.VersaoRelatorio},
    };
    // Each group has its own upper limit, so one can be too new while the others pass.
    for (int i = 0; i < kQuantidadeGruposVersao; ++i)
        VerificaFaixa16(grupos[i].campo, 0, kVersoesGrupo[i], grupos[i].valor);
    VerificaFiller(r.Reservado26, sizeof r.Reservado26);
}

void CQHCheckMestre::VerificaFilhosAbertos(uint32_t quantidade, uint32_t primeiro,
                                           const char* campo,
                                           const std::function<CQHArqEx*()>& obtem) {
    // Covers an empty list as well as a half-filled pair, such as first position 0 with count 3.
    // No file is needed, so null is passed on purpose and obtem is not called.
    if (primeiro == 0 || quantidade == 0) {
        // VerificaFilhos judges these from the fields alone and reads nothing.
        VerificaFilhos(quantidade, primeiro, nullptr, campo);
        return;
    }
    CQHArqEx* filhos = obtem();
    // Reached only with a position and a count that are both non-zero. A null from obtem means the
    // file could not be had, so the failure is reported and the list itself is not judged.
    if (filhos == nullptr) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return;
    }
    VerificaFilhos(quantidade, primeiro, filhos, campo);
}
