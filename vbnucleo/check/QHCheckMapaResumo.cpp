/*
 * Checks the four file kinds of the daily summary with one loop over a table that pairs a path
 * prefix with a record length and a record routine. Each kind is walked by day inside its own file
 * frame, and a negative status stops the kinds after it. The header routine does the most work: it
 * follows its pointers to the totaliser and counter lists, the printer, the branch and the COO
 * log, while the other three routines look only at fields of their own record.
 */
#include "vbnucleo/check/QHCheckMapaResumo.h"

#include <cstring>

#include "vbnucleo/arquivos/QHArqBufferMapaResumo.h"
#include "vbnucleo/arquivos/RegMapaResumo.h"
#include "vbnucleo/check/QHCheckBuffer.h"
#include "vbnucleo/check/QHCheckMensagens.h"

// These offsets tie the structs to the disk layout. The record routines copy raw bytes over them,
// so an added or resized field would make later fields read from the wrong bytes without any
// run-time sign.
static_assert(offsetof(REG_QH_MAPA_RESUMO, TotalizadorGeral) == 16);
static_assert(offsetof(REG_QH_MAPA_RESUMO, PonteiroTotalizadorISSQN) == 156);
static_assert(offsetof(REG_QH_MAPA_RESUMO, PonteiroTotalizadorNF) == 160);
static_assert(offsetof(REG_QH_MAPA_RESUMO, PonteiroFilial) == 172);
static_assert(offsetof(REG_QH_MAPA_RESUMO, DataEmissao) == 180);
static_assert(offsetof(REG_QH_MAPA_RESUMO, HoraEmissao) == 184);
static_assert(offsetof(REG_QH_MAPA_RESUMO, CRZ) == 192);
static_assert(offsetof(REG_QH_MAPA_RESUMO, COOCupomInicial) == 200);
static_assert(offsetof(REG_QH_MAPA_RESUMO, QuantidadeTotalizadorISSQN) == 210);
static_assert(offsetof(REG_QH_MAPA_RESUMO, QuantidadeTotalizadorNF) == 212);
static_assert(offsetof(REG_QH_MAPA_RESUMO, Origem) == 217);
static_assert(offsetof(REG_QH_MAPA_RESUMO, Reservado223) == 223);
static_assert(offsetof(REG_QH_MAPA_RESUMO_TOTALIZADOR, Aliquota) == 8);
static_assert(offsetof(REG_QH_MAPA_RESUMO_TOTALIZADOR, Tipo) == 17);
static_assert(offsetof(REG_QH_MAPA_RESUMO_TOTALIZADOR, Reservado38) == 38);
static_assert(offsetof(REG_QH_MAPA_RESUMO_CONTADOR, Reservado5) == 5);
static_assert(offsetof(REG_QH_MAPA_RESUMO_IMPRESSAO, Reservado8) == 8);

namespace {

// One file kind of the group: its label, prefix getter, record length and
// record routine.
struct TipoArquivoMapa {
    const char* rotulo;
    // Member pointer, so the loop can call a different getter per row; every getter here takes the
    // same two flags.
    std::string (CQHArquivos::*prefixo)(bool, bool) const;
    // Must be the size of the struct that rotina copies: the routine takes sizeof its own struct
    // from the bytes, whatever this value says.
    uint32_t tamanho;
    void (CQHCheckMapaResumo::*rotina)(const uint8_t*);
};

// Row order is run order, so the header files are checked first, and a failure there leaves the
// other three kinds unchecked.
constexpr TipoArquivoMapa kTipos[] = {
    {"mapa resumo", &CQHArquivos::GetArqMapaResumo, sizeof(REG_QH_MAPA_RESUMO),
     &CQHCheckMapaResumo::VerificaRegistroMapaResumo},
    {"totalizador", &CQHArquivos::GetArqMapaResumoTotalizador,
     sizeof(REG_QH_MAPA_RESUMO_TOTALIZADOR), &CQHCheckMapaResumo::VerificaRegistroTotalizador},
    {"contador", &CQHArquivos::GetArqMapaResumoContador, sizeof(REG_QH_MAPA_RESUMO_CONTADOR),
     &CQHCheckMapaResumo::VerificaRegistroContador},
    {"impressão", &CQHArquivos::GetArqMapaResumoImpressao, sizeof(REG_QH_MAPA_RESUMO_IMPRESSAO),
     &CQHCheckMapaResumo::VerificaRegistroImpressao},
};

}  // namespace

long CQHCheckMapaResumo::Executa(const _REG_QH_FILTRO_CHECKPS& filtro) {
    return ExecutaGrupo(filtro.MapaResumo, "MAPA RESUMO", [this]() -> long {
        long resultado = 0;
        for (const TipoArquivoMapa& tipo : kTipos) {
            // The parentheses are needed because a call binds tighter than the .* operator.
            const std::string prefixo = (Arquivos().*tipo.prefixo)(GetBaseLocal(), false);
            resultado = ExecutaArquivo(tipo.rotulo, [&] {
                return VerificaArquivosPeriodo(prefixo, true, tipo.tamanho,
                                               [&](const uint8_t* r) { (this->*tipo.rotina)(r); });
            });
            // Only a negative status stops the run; faults found in record fields are messages and
            // do not come through here, as the record routines return void.
            if (resultado < 0) return resultado;
        }
        return resultado;
    });
}

void CQHCheckMapaResumo::VerificaRegistroMapaResumo(const uint8_t* bytes) {
    REG_QH_MAPA_RESUMO r;
    std::memcpy(&r, bytes, sizeof r);
    VerificaFaixa("Totalizador Geral", 1, INT64_MAX, r.TotalizadorGeral.int64);
    // Key 0 until the ERP takes the summary (always so in a till's base).
    VerificaChave(r.ChaveCompostaIntegracao, false);
    // One row per child list of the header: first position, count, which child file holds it, and
    // the name used in messages. The three totaliser lists share one file and differ only in where
    // they start and how long they are.
    const struct {
        uint32_t primeiro;
        uint16_t quantidade;
        bool contador;
        const char* campo;
    } listas[] = {
        {r.PonteiroTotalizadorICMS, r.QuantidadeTotalizadorICMS, false, "Totalizador ICMS"},
        {r.PonteiroTotalizadorISSQN, r.QuantidadeTotalizadorISSQN, false, "Totalizador ISS"},
        {r.PonteiroTotalizadorNF, r.QuantidadeTotalizadorNF, false, "Totalizador NF"},
        {r.PonteiroContador, r.QuantidadeContador, true, "Contador"},
    };
    for (const auto& lista : listas) {
        CQHArqBufferMapaResumo* buffer = nullptr;
        // The buffer is asked for once per list. When it cannot be had, the message comes once for
        // each of the four lists, and the fields after the loop are still checked.
        if (CheckBuffer == nullptr || CheckBuffer->GetBufferMapaResumo(&buffer) < 0) {
            AdicionaMensagem(mensagenscheck::kFalhaInicializacao, CQHDadosTipoMensagem::kErro);
            continue;
        }
        // Addresses of members of the buffer, so they are valid only as long as the buffer is.
        CQHArqEx* filhos =
            lista.contador ? &buffer->ArqMapaResumoContador : &buffer->ArqMapaResumoTotalizador;
        VerificaFilhosPeriodo(buffer, lista.quantidade, lista.primeiro, filhos, lista.campo, true);
    }
    VerificaECF(r.PonteiroECF, true);
    VerificaFilial(r.PonteiroFilial, true);
    VerificaData(r.DataMovimentacao, "Data Movimentação", true);
    VerificaData(r.DataEmissao, "Data Emissão", true);
    VerificaHora(r.HoraEmissao, "Hora Emissão", true);
    // The upper limit is the largest 32-bit value, so only a CRZ of 0 can fall outside.
    VerificaFaixa32("CRZ", 1, 4294967295u, r.CRZ);
    // All three COO numbers are looked up under the movement date, not the issue date, which may
    // differ.
    VerificaLogCOOData(r.DataMovimentacao, r.COOReducaoZ, true);
    VerificaLogCOOData(r.DataMovimentacao, r.COOCupomInicial, true);
    VerificaLogCOOData(r.DataMovimentacao, r.COOCupomFinal, true);
    VerificaIndicador("Modo Redução", r.ModoReducao);
    VerificaIndicador("Origem", r.Origem);
    VerificaIndicador("Integrado Base Central", r.IntegradoBaseCentral);
    VerificaIndicador("Integrado Fiscal", r.IntegradoFiscal);
    VerificaIndicador("Integrado Contábil", r.IntegradoContabil);
    VerificaIndicador("Integrado Financeiro", r.IntegradoFinanceiro);
    VerificaIndicador("Integrado Estoque", r.IntegradoEstoque);
    VerificaFiller(r.Reservado223, sizeof r.Reservado223);
    // Takes the bytes as read and the full record length. Of the four kinds, only the header has
    // this check.
    VerificaMD5(bytes, sizeof r);
}

void CQHCheckMapaResumo::VerificaRegistroTotalizador(const uint8_t* bytes) {
    REG_QH_MAPA_RESUMO_TOTALIZADOR r;
    std::memcpy(&r, bytes, sizeof r);
    // The limits apply to the raw 64-bit integer of the field: 1000000 is the highest value
    // inside, 1000001 is outside.
    VerificaFaixa("Alíquota", 0, 1000000, r.Aliquota.int64);
    // Types 1 to 19 pass; 0 and 20 are reported. The message shows the value but not the limits.
    if (r.Tipo < 1 || r.Tipo > 19)
        AdicionaRegistro(CQHDadosTipoMensagem::kErro, mensagenscheck::kConjunto, "Tipo", r.Tipo);
    VerificaTexto(r.Descricao, sizeof r.Descricao, "Descrição", false);
    VerificaFiller(r.Reservado38, sizeof r.Reservado38);
}

void CQHCheckMapaResumo::VerificaRegistroContador(const uint8_t* bytes) {
    REG_QH_MAPA_RESUMO_CONTADOR r;
    std::memcpy(&r, bytes, sizeof r);
    // Counter types have their own, shorter range: 11 passes, while 12 is reported here although a
    // totaliser may carry it.
    if (r.Tipo < 1 || r.Tipo > 11)
        AdicionaRegistro(CQHDadosTipoMensagem::kErro, mensagenscheck::kConjunto, "Tipo", r.Tipo);
    VerificaFiller(r.Reservado5, sizeof r.Reservado5);
}

void CQHCheckMapaResumo::VerificaRegistroImpressao(const uint8_t* bytes) {
    REG_QH_MAPA_RESUMO_IMPRESSAO r;
    std::memcpy(&r, bytes, sizeof r);
    VerificaFilial(r.PonteiroFilial, true);
    VerificaFiller(r.Reservado8, sizeof r.Reservado8);
}
