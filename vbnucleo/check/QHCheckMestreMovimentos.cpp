// The synchronisation monitor, operator-change and export records of
// CQHCheckMestre ("QHSINCRO.DAT", "QHTRO"/"QHTOP" day files, "QHEXPCAB.DAT",
// "QHEXPCMP.DAT", "QHEXPCTG.DAT").

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "vbnucleo/arquivos/QHArqBufferExportacao.h"
#include "vbnucleo/arquivos/QHArqBufferTrocaOperador.h"
#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/check/QHCheckBuffer.h"
#include "vbnucleo/check/QHCheckMensagens.h"
#include "vbnucleo/check/QHCheckMestre.h"

using namespace mensagenscheck;

namespace {

constexpr uint8_t kErro = CQHDadosTipoMensagem::kErro;
constexpr uint8_t kAviso = CQHDadosTipoMensagem::kAviso;

// The dated kinds of the monitor, each a date and a time from offset 4.
constexpr const char* kAtualizacoes[] = {
    "Clientes",
    "Vendedores",
    "Formas de Pagamento",
    "Condições de Pagamento",
    "Tabela de Preços",
    "Produtos/Serviços",
    "ECF",
    "Estoque",
    "Controle",
    "Base Central",
};

// Zero is a member of both sets, so an export with no separator chosen passes. A value outside its
// set gives a warning, not an error.
constexpr uint8_t kSeparadores[] = {0, ' ', '-', '|', ',', ';', ':'};
constexpr uint8_t kSeparadoresDataHora[] = {0, '/', ' ', '-'};

// Copies four bytes instead of casting the pointer, because a record buffer has no promised
// alignment for a 32-bit read. The caller must keep offset + 4 inside the record; there is no
// bounds check here.
uint32_t Le32(const uint8_t* registro, size_t offset) {
    uint32_t v;
    std::memcpy(&v, registro + offset, sizeof v);
    return v;
}

}  // namespace

// The routines below copy raw file bytes straight over these structs, so a field that moves would
// be checked against the wrong bytes. The assert on 84 also guards the loop over the dated kinds:
// 4 + 10 kinds * 8 bytes ends exactly there.
static_assert(offsetof(REG_QH_MONITORAMENTO_SINCRONIZACAO, DataUltimoMovimento) == 84);
static_assert(offsetof(REG_QH_TROCA_OPERADOR, PosicaoFormaPagto) == 72);
static_assert(offsetof(REG_QH_TROCA_OPERADOR, Reservado79) == 79);
static_assert(offsetof(REG_QH_EXPORTACAO, Separador) == 17);
static_assert(offsetof(REG_QH_EXPORTACAO, Nome) == 26);
static_assert(offsetof(REG_QH_EXPORTACAO, TipoExportacao) == 78);
static_assert(offsetof(REG_QH_EXPORTACAO_CAMPO, SeparadorDataHora) == 10);

// Mixes two ways of reading: named fields from the copy, and the ten date/time pairs from the raw
// bytes by offset. The order of kAtualizacoes must therefore match the order of the pairs in the
// record.
void CQHCheckMestre::VerificaRegistroMonitoramentoSincronizacao(const uint8_t* registro) {
    REG_QH_MONITORAMENTO_SINCRONIZACAO r;
    std::memcpy(&r, registro, sizeof r);
    VerificaECF(r.PonteiroECF, true);
    // Runs through 4, 12, 20 and so on up to 76 for "Base Central", whose time is at 80. One more
    // name in the table would read DataUltimoMovimento at 84 as an update date.
    size_t offset = 4;
    for (const char* tipo : kAtualizacoes) {
        // The label is a temporary string that lives only until this call ends, so the pointer
        // must not be kept by the callee.
        VerificaData(Le32(registro, offset), (std::string("Data Atualização ") + tipo).c_str(),
                     true);
        VerificaHora(Le32(registro, offset + 4), (std::string("Hora Atualização ") + tipo).c_str(),
                     true);
        offset += 8;
    }
    // Passed as not required: a zero date here gives no line, unlike the update dates above.
    VerificaData(r.DataUltimoMovimento, "Data Último Movimento", false);
    VerificaFiller(r.Reservado88, sizeof r.Reservado88);
}

// The calls stand in the order in which their lines reach the report, and the tests compare whole
// lists, so moving a check changes the expected output.
void CQHCheckMestre::VerificaRegistroTrocaOperador(const uint8_t* registro) {
    REG_QH_TROCA_OPERADOR r;
    std::memcpy(&r, registro, sizeof r);
    // The upper bound is the largest int64, so for these six totals only a negative amount can be
    // reported; zero is accepted.
    VerificaFaixa("Grande Total", 0, INT64_MAX, r.GrandeTotal.int64);
    VerificaFaixa("Venda Bruta Atual", 0, INT64_MAX, r.VendaBrutaAtual.int64);
    VerificaFaixa("Venda Líquida Atual", 0, INT64_MAX, r.VendaLiquidaAtual.int64);
    VerificaFaixa("Suprimento", 0, INT64_MAX, r.Suprimento.int64);
    VerificaFaixa("Sangria", 0, INT64_MAX, r.Sangria.int64);
    VerificaFaixa("Troco", 0, INT64_MAX, r.Troco.int64);
    // The range covers all of uint32 except 0, so only a missing counter fails.
    VerificaFaixa32("Contador de Ordem de Operação", 1, 4294967295u, r.NumeroCOO);
    VerificaECF(r.PonteiroECF, true);
    VerificaUsuario(r.PonteiroUsuarioAnterior, true);
    VerificaUsuario(r.PonteiroUsuarioAtual, true);
    VerificaData(r.DataTroca, "Data da Troca", true);
    VerificaHora(r.HoraTroca, "Hora da Troca", true);
    VerificaPagamentosTrocaOperador(r.PosicaoFormaPagto, r.QtdFormasPagto);
    VerificaIndicador("Integrado com a base de dados central", r.IntegradoBaseCentral);
    VerificaFiller(r.Reservado79, sizeof r.Reservado79);
}

// The payments lie in the "QHTOP" file of the day under check, which the
// buffer opens read-only for that day.
void CQHCheckMestre::VerificaPagamentosTrocaOperador(uint32_t primeiro, uint16_t quantidade) {
    CQHArqBufferTrocaOperador* buffer = nullptr;
    // Without the buffer there is no file to read the payments from, so one error stands for the
    // whole list and the record's remaining checks still run.
    if (CheckBuffer == nullptr || CheckBuffer->GetBufferTrocaOperador(&buffer) < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return;
    }
    // The list is given as first position and count: first 2 and count 2 asks for records 2 and 3,
    // and a day file with two records fails at position 3.
    VerificaFilhosPeriodo(buffer, quantidade, primeiro, &buffer->ArqTrocaOperadorPagto,
                          "Troca Operador Pagamento", true);
}

void CQHCheckMestre::VerificaRegistroTrocaOperadorPagamento(const uint8_t* registro) {
    REG_QH_TROCA_OPERADOR_PAGTO r;
    std::memcpy(&r, registro, sizeof r);
    // Starts at 1, where the totals of the operator change start at 0: a payment of zero is
    // reported.
    VerificaFaixa("Valor", 1, INT64_MAX, r.Valor.int64);
    VerificaFormaPagto(r.PonteiroFormaPagto, true);
    VerificaFiller(r.Reservado12, sizeof r.Reservado12);
}

void CQHCheckMestre::VerificaRegistroExportacao(const uint8_t* registro) {
    REG_QH_EXPORTACAO r;
    std::memcpy(&r, registro, sizeof r);
    VerificaCamposExportacao(r.PosicaoCampo, r.QuantidadeCampo);
    VerificaCategoriasExportacao(r.PosicaoCategoria, r.QuantidadeCategoria);
    VerificaIndicador("Excluído", r.Excluido);
    // The cast to an unsigned byte keeps a character above 127 from turning negative where char is
    // signed. The same value goes into the message, so '#' shows as 35.
    if (std::find(std::begin(kSeparadores), std::end(kSeparadores),
                  static_cast<uint8_t>(r.Separador)) == std::end(kSeparadores))
        AdicionaRegistro(kAviso, kConjunto, "Separador", static_cast<uint8_t>(r.Separador));
    // Both texts are read from the raw record with their field lengths. The offsets fit together
    // as 18 + 8 = 26 and 26 + 52 = 78, where TipoExportacao begins.
    VerificaTexto(reinterpret_cast<const char*>(registro) + 18, 8, "Código", true);
    VerificaTexto(reinterpret_cast<const char*>(registro) + 26, 52, "Nome", true);
    VerificaIndicador("Tipo Exportação", r.TipoExportacao);
    VerificaIndicador("Considerar Cancelados", r.Cancelados);
    VerificaFiller(r.Reservado80, sizeof r.Reservado80);
}

// Both lists read through the export buffer opened read-only: a missing
// child file is never made here.
void CQHCheckMestre::VerificaCamposExportacao(uint32_t primeiro, uint32_t quantidade) {
    // The opening is handed over as a callback, so VerificaFilhosAbertos decides when the file is
    // needed. A null result tells it that the buffer could not be had.
    VerificaFilhosAbertos(quantidade, primeiro, "Exportação Campo", [this]() -> CQHArqEx* {
        CQHArqBufferExportacao* buffer = nullptr;
        if (CheckBuffer == nullptr || CheckBuffer->GetBufferExportacao(&buffer, true) < 0)
            return nullptr;
        return &buffer->ArqExportacaoCampo;
    });
}

void CQHCheckMestre::VerificaCategoriasExportacao(uint32_t primeiro, uint32_t quantidade) {
    // Shares the export buffer with the field list and differs only in the child file it returns.
    VerificaFilhosAbertos(quantidade, primeiro, "Exportação Categoria", [this]() -> CQHArqEx* {
        CQHArqBufferExportacao* buffer = nullptr;
        if (CheckBuffer == nullptr || CheckBuffer->GetBufferExportacao(&buffer, true) < 0)
            return nullptr;
        return &buffer->ArqExportacaoCategoria;
    });
}

void CQHCheckMestre::VerificaRegistroExportacaoCampo(const uint8_t* registro) {
    REG_QH_EXPORTACAO_CAMPO r;
    std::memcpy(&r, registro, sizeof r);
    // "Campo" takes any value: both field enumerations of the export kinds
    // start at 0 (the products' unit price), so 0 is a field like any other.
    VerificaFaixa16("Tamanho", 0, 9999, r.Tamanho);
    VerificaFaixa16("Decimais", 0, 9999, r.Decimais);
    VerificaIndicador("Utiliza Vírgula", r.Virgula);
    VerificaFaixa8("Formato Data/Hora", 0, 3, r.FormatoDataHora);
    // Converted once because the search and the message must use the same unsigned value; '.' is
    // reported as 46.
    const auto separador = static_cast<uint8_t>(r.SeparadorDataHora);
    if (std::find(std::begin(kSeparadoresDataHora), std::end(kSeparadoresDataHora), separador) ==
        std::end(kSeparadoresDataHora))
        AdicionaRegistro(kAviso, kConjunto, "Separador Data/Hora", separador);
    VerificaFiller(r.Reservado11, sizeof r.Reservado11);
}

void CQHCheckMestre::VerificaRegistroExportacaoCategoria(const uint8_t* registro) {
    REG_QH_EXPORTACAO_CATEGORIA r;
    std::memcpy(&r, registro, sizeof r);
    // The category pointer is the one required field, so an all-zero record still gives a line.
    VerificaCategoria(r.PonteiroCategoria, true);
    VerificaFiller(r.Reservado4, sizeof r.Reservado4);
}
