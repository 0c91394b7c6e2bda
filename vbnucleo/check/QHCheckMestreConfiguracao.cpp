// The master settings record of CQHCheckMestre ("QHMESTRE.DAT").

#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/check/QHCheckMestre.h"

namespace {

// Checks the single master settings record field by field and adds a message for each rule that is
// broken. The record is read in two ways: named fields through a REG_QH_MESTRE copy, and the runs
// of import times and one-byte flags straight from the raw bytes, paired with caption tables by
// position. The static_asserts tie the starts of these runs to the struct, so tables and layout
// have to change together. Messages follow the order of the calls, and no MD5 is checked for this
// record.
constexpr int64_t kMaximo64 = INT64_MAX;

// The import dates and times, in record order from offset 104.
constexpr const char* kImportacoes[] = {
    "usuário",
    "filiais",
    "clientes",
    "vendedores",
    "formas de pagamento",
    "condições de pagamento",
    "mensagens",
    "tabelas de preços",
    "unidades de medida",
    "produtos e serviços",
    "estoque de produtos",
    "emissores ECF",
    "equipamentos",
};

// The byte flags from offset 220 to 257, in record order, with their bounds;
// a null caption is a byte the check leaves alone (none in this run).
struct Indicador {
    // The caption goes into the message as it stands, and the tests compare it letter by letter.
    const char* campo;
    uint8_t minimo;
    uint8_t maximo;
};

// Entry i describes byte 220 + i, so the order is part of the meaning: an entry added, dropped or
// moved shifts the captions of those after it. The 23 entries end at byte 242. The discount limit
// kind, at byte 222, is the one flag here whose lowest value is 1.
constexpr Indicador kIndicadores1[] = {
    {"Geral - Adere ao horário de verão", 0, 1},
    {"Geral - Permitir a troca da tabela de preços na emissão do Cupom Fiscal/Pré-Venda", 0, 1},
    {"Geral - Tipo de limite de desconto", 1, 2},
    {"Geral - Impressoras fiscais permitem desconto nos itens de serviço", 0, 1},
    {"Pré-Venda - Informações obrigatórias - Cliente", 0, 1},
    {"Pré-Venda - Informações obrigatórias - Vendedor", 0, 1},
    {"Pré-Venda - Alertar quando o estoque estiver negativo", 0, 1},
    {"Geral - Priorização de Pesquisa Produtos/Serviços - Código", 0, 3},
    {"Geral - Priorização de Pesquisa Produtos/Serviços - Referência", 0, 3},
    {"Geral - Priorização de Pesquisa Produtos/Serviços - Código de Barras", 0, 3},
    {"Geral - Priorização de Pesquisa Produtos/Serviços - Código GTIN", 0, 3},
    {"DAV - Informações obrigatórias - Cliente", 0, 1},
    {"DAV - Informações obrigatórias - Vendedor", 0, 1},
    {"Cupom Fiscal - Solicitar confirmação na abertura de um novo cupom fiscal", 0, 1},
    {"Cupom Fiscal - Sempre solicitar um cliente cadastrado", 0, 1},
    {"Cupom Fiscal - Sempre solicitar um vendedor cadastrado", 0, 1},
    {"Cupom Fiscal - Alertar quando o saldo em estoque for negativo", 0, 1},
    {"Cupom Fiscal - Solicitar CPF/CNPJ quando não for informado um cliente cadastrado", 0, 1},
    {"Cupom Fiscal - ConversaoRealizada", 0, 1},
    {"Cupom Fiscal - Habilitar campo de desconto unitário", 0, 1},
    {"Cupom Fiscal - Efetuar venda do item ao informar campo \"Código\"", 0, 1},
    {"Geral - Sugerir desconto como porcentagem", 0, 1},
    {"Balança - Utiliza Balança Retaguarda", 0, 1},
};
constexpr size_t kOffsetIndicadores1 = 220;

// The second run takes up again after the scale identifier and its digit counts; its seven entries
// cover bytes 251 to 257.
constexpr Indicador kIndicadores2[] = {
    {"Tipo Código Produto Código Barras", 0, 1},
    {"Balança - Informação - Tipo", 0, 1},
    {"Cupom Fiscal - Exigir nome quando informado CPF/CNPJ", 0, 1},
    {"Importação de Registros - Habilitar importação automática de registros", 0, 1},
    {"Cupom Fiscal - Iniciar com cursor no campo quantidade", 0, 1},
    {"Cupom Fiscal - Utilizar local/lote", 0, 1},
    {"Pré-Venda - Utilizar local/lote", 0, 1},
};
constexpr size_t kOffsetIndicadores2 = 251;

// This is the byte right after the first run, 220 + 23 = 243.
constexpr size_t kOffsetBalanca = 243;
// The identifier's own four bytes: the barcode's digit counts that follow
// it are numbers, not text.
constexpr size_t kTamanhoBalanca = sizeof(REG_QH_MESTRE::IdentificadorCodigoBarras);

// Copying the bytes avoids an unaligned read through a uint32_t pointer. The value comes out in
// the machine's own byte order, so it is the little-endian one on a little-endian machine.
uint32_t Le32(const uint8_t* registro, size_t offset) {
    uint32_t v;
    std::memcpy(&v, registro + offset, sizeof v);
    return v;
}

}  // namespace

// If a field were inserted ahead of a run, the loops would still read the old offsets and blame
// the wrong setting; these lines stop the build instead.
static_assert(offsetof(REG_QH_MESTRE, AdereHorarioVerao) == kOffsetIndicadores1);
static_assert(offsetof(REG_QH_MESTRE, TipoCodProdCodigoBarras) == kOffsetIndicadores2);
// The import loop below starts from the literal 104, which this line ties to the first import
// date.
static_assert(offsetof(REG_QH_MESTRE, DataAtualizacaoUsuario) == 104);
static_assert(offsetof(REG_QH_MESTRE, Reservado261) == 261);

// Expects at least sizeof(REG_QH_MESTRE) readable bytes at registro.
void CQHCheckMestre::VerificaRegistroMestre(const uint8_t* registro) {
    REG_QH_MESTRE r;
    std::memcpy(&r, registro, sizeof r);
    VerificaFiller(registro + 12, 32);
    // With the top of the range at the highest 64-bit value, a negative amount is what this can
    // refuse: -1 is reported, 0 passes.
    VerificaFaixa("Geral - Limite Desconto", 0, kMaximo64, r.LimiteDesconto.int64);
    VerificaFaixa("Cupom Fiscal - Limite para Sangria", 0, kMaximo64, r.LimiteParaSangria.int64);
    // The false marks the date as optional: zero passes, while a filled date must be valid.
    VerificaData(r.DataInicioHorarioVerao, "Horário de Verão - Data Inicial", false);
    VerificaData(r.DataTerminoHorarioVerao, "Horário de Verão - Data Final", false);
    VerificaTabelaPreco(r.PonteiroTabPrecoProduto);
    VerificaTabelaPreco(r.PonteiroTabPrecoServico);
    VerificaFormaPagto(r.PonteiroFormaPagto, false);
    VerificaCondicaoPagto(r.PonteiroCondicaoPagto, false);
    // The condition is checked before the payment form of the same cancellation, so its message
    // comes first when both are wrong.
    VerificaCondicaoPagto(r.PonteiroCondPagtoCancelamentoPV, false);
    // A payment form: looked up among the payment forms, not the conditions.
    VerificaFormaPagto(r.PonteiroFormaPagtoCancelamentoPV, false);
    VerificaMensagem(r.PonteiroMensagemRodape);
    VerificaData(r.DataVisualizacaoInicial, "Importar Registros - Data Visualização Inicial",
                 false);
    VerificaData(r.DataVisualizacaoFinal, "Importar Registros - Data Visualização Final", false);
    // Each entry takes eight bytes, a date and then a time. Clients are entry 2, so their date is
    // at 104 + 2 * 8 = 120 and their time at 124; the thirteenth pair ends at byte 207.
    size_t offset = 104;
    for (const char* importacao : kImportacoes) {
        const std::string sufixo = std::string(" última atualização ") + importacao;
        // The joined caption is a temporary string, so the pointer from c_str() is good just until
        // the call returns.
        VerificaData(Le32(registro, offset), ("Importar Registros - Data" + sufixo).c_str(), false);
        VerificaHora(Le32(registro, offset + 4), ("Importar Registros - Hora" + sufixo).c_str(),
                     false);
        offset += 8;
    }
    // The size of the whole field is passed, not the length of the text, so that bytes left behind
    // the terminator can be found.
    VerificaTexto(r.DescricaoCabecalhoDAV, sizeof r.DescricaoCabecalhoDAV,
                  "Descrição Cabeçalho DAV", false);
    for (size_t i = 0; i < std::size(kIndicadores1); ++i)
        VerificaFaixa8(kIndicadores1[i].campo, kIndicadores1[i].minimo, kIndicadores1[i].maximo,
                       registro[kOffsetIndicadores1 + i]);
    // An identifier of four characters has no terminator. Without the limit in strnlen, "2000"
    // would run on into the digit counts, whose small binary values are not digits, and a good
    // record would be reported.
    const char* balanca = reinterpret_cast<const char*>(registro + kOffsetBalanca);
    VerificaSomenteNumeros(std::string_view(balanca, strnlen(balanca, kTamanhoBalanca)),
                           "Balança - Identificador");
    for (size_t i = 0; i < std::size(kIndicadores2); ++i)
        VerificaFaixa8(kIndicadores2[i].campo, kIndicadores2[i].minimo, kIndicadores2[i].maximo,
                       registro[kOffsetIndicadores2 + i]);
    VerificaFiller(r.Reservado261, sizeof r.Reservado261);
    VerificaData(r.DataUltimaAtualizacaoAutomaticaVelmo, "Data Última Atualização Automática Velmo",
                 false);
    VerificaHora(r.HoraUltimaAtualizacaoAutomaticaVelmo, "Hora Última Atualização Automática Velmo",
                 false);
    // The field could hold more than four digits, so 9999 passes and 10000 is reported.
    VerificaFaixa16("Importação de Registros - Tempo entre importações (min)", 0, 9999,
                    r.MinutosEntreAtualizaAutomaticaVelmo);
    VerificaMensagem(r.PonteiroMensagemNotaPromissoria);
}
