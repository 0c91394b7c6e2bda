// Families 10 to 12 of CQHCheckConexaoVelmo: price tables with their items,
// units, and the twelve product files.

#include <cstdint>
#include <cstring>
#include <vector>

#include "vbnucleo/arquivos/QHArqBufferProdutoServico.h"
#include "vbnucleo/arquivos/QHArqBufferTabPreco.h"
#include "vbnucleo/arquivos/QHArqBufferUnidadeMedida.h"
#include "vbnucleo/check/QHCheckBuffer.h"
#include "vbnucleo/check/QHCheckConexaoVelmo.h"
#include "vbnucleo/check/QHCheckConexaoVelmoCampos.h"
#include "vbnucleo/check/QHCheckMensagens.h"

using namespace camposvelmo;
using namespace mensagenscheck;

namespace {

// Checks price tables with their items, units of measure, and the product files with their keys,
// tax data, compositions and grids. Field tables cover the fixed-offset values, and Esp rows hand
// the links between files to member functions: a price table to its items, a key to its product, a
// product to eight child lists, a grid to its items. Those functions request the family's buffer
// opened and either walk a list with VerificaFilhos or try to read the target record. Child files
// are also checked on their own, record by record, through their own tables.
constexpr uint8_t kErro = CQHDadosTipoMensagem::kErro;
constexpr int64_t kMaximo64 = INT64_MAX;
// Step numbers for the Esp rows. Those from 2 to 4 must stay distinct, because one callback in
// CheckProdutoServico serves three tables and chooses the routine by this number alone.
constexpr int kItens = 1;
constexpr int kProduto = 2;
constexpr int kListas = 3;
constexpr int kItensGrade = 4;

template <class T>
T Le(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The Esp row covers the item list, with its first child at 4 and its count at 12, on either side
// of the validity date at 8.
constexpr C kTabelaPreco[] = {
    Esp(kItens),
    Data(8, "Data Validade Limite", false),
    Texto(16, 12, "Código Tabela Preço", true),
    Texto(28, 52, "Nome Tabela Preço", true),
    PS(80),
    Ind(81, "Considerar IPI"),
    Ind(82, "Excluído"),
    Filler(83, 5),
    MD5(88),
};

// Prices and discounts may be 0, and the upper limit is the largest signed 64-bit value, so in
// effect these rows report negative values. Bytes 20-29 have no row.
constexpr C kTabelaPrecoItem[] = {
    F64(0, "Preço Venda", 0, kMaximo64),
    F64(8, "Desconto Máximo", 0, kMaximo64),
    Ref(16, R::ProdutoServicoChave, true),
    PS(30),
    Filler(31, 1),
};

constexpr C kUnidadeMedida[] = {
    Texto(4, 12, "Código", true),
    Texto(16, 42, "Descrição", true),
    Casas(58),
    PS(59),
    Ind(60, "Excluído"),
    Filler(61, 3),
    MD5(64),
};

// The Esp row takes the 32-bit product pointer at offset 0 and has VerificaProdutoServico try to
// read that record. Bytes 4-13 have no row.
constexpr C kChave[] = {
    Esp(kProduto),
    PS(14),
    Ind(15, "Excluído"),
};

// The kListas row covers the first-child fields from 40 and the counts from 76, laid out in
// kListasProduto. Rows run in table order, not offset order, so moving one changes the order of
// the messages. The record ends at 352 + 32 = 384.
constexpr C kProdutoServico[] = {
    Ref(36, R::UnidadeMedida),
    Esp(kListas),
    Texto(108, 16, "Código Velmo", true),
    Texto(124, 18, "Referência Principal", false),
    Fim(142, 120, "Nome Produto/Serviço"),
    Texto(262, 18, "Código NCM", false),
    PS(284),
    Casas(285),
    Conj(286, "Indicador PPT", "PT", 2),
    Conj(287, "Indicador IAT", "AT", 2),
    Ind(288, "É Kit Produto"),
    Filler(289, 63),
    // Checked after the filler.
    Texto(280, 4, "Código ExImposto Importação", false),
    MD5(352),
};

// The escapes are octal: \10 is the single byte 8, so the allowed codes are 1, 2, 4 and 8. The
// count of 4 must follow any change to the set.
constexpr C kCodigo[] = {
    Ref(0, R::ProdutoServicoChave, true),
    Texto(4, 18, "Código", true),
    Conj(22, "Tipo Código", "\1\2\4\10", 4),
    Filler(23, 1),
};

constexpr C kICMS[] = {
    Ref(28, R::Filial, false),
    Texto(36, 4, "Sigla UF", false),
    Texto(40, 4, "Código Situação Tributária", true),
    Texto(44, 4, "Código CSOSN", false),
    Regra(48, R::SituacaoTributaria),
    Filler(51, 5),
};

// Just the trailing padding is tested; bytes 0-11 have no row.
constexpr C kISS[] = {
    Filler(12, 4),
};

constexpr C kIPI[] = {
    Ref(20, R::Filial, false),
    Data(24, "Data Validade Redução Base Cálculo IPI", false),
    F8(28, "Tipo IPI", 1, 2),
    Ind(29, "Imunidade Isenção Não Tributada IPI"),
    Ind(30, "Suspensão Ou Alíquota Zero IPI"),
    Ind(31, "Código Período Apuração IPI"),
    Texto(32, 4, "Código Tributação Saída IPI", false),
    Filler(36, 4),
};

constexpr C kPisCofins[] = {
    Ref(28, R::Filial, false),
    Data(32, "Data Início Vigência", false),
    Data(36, "Data Final Vigência", false),
    Filler(44, 4),
};

constexpr C kComposicao[] = {
    Ref(16, R::Filial, true),
    Ref(20, R::ProdutoServicoChave, true),
    PS(30),
    Filler(31, 1),
};

// The rows stop at byte 28 although the record is 40 bytes long, so the last 12 bytes are not
// looked at by field.
constexpr C kInfoFiscal[] = {
    Ref(0, R::Filial, true),
    Ind(14, "Total Aproximado Tributos Em Valor"),
    Filler(15, 13),
};

constexpr C kInfoExtra[] = {
    Ref(0, R::Filial, false),     Ref(8, R::Categoria, false),      Ref(12, R::Categoria, false),
    Ref(16, R::Categoria, false), Ind(32, "Utiliza Balança Venda"), Filler(33, 23),
};

// The Esp row stands for the first item at 0 and the 16-bit count at 6, both read by
// VerificaItensGrade. Bytes 4-5 have no row.
constexpr C kGrade[] = {
    Esp(kItensGrade),
    Ind(8, "Excluído"),
    Filler(9, 7),
    MD5(16),
};

constexpr C kGradeItem[] = {
    Texto(2, 6, "Código Item Grade", true),
    Texto(8, 52, "Descrição Item Grade", true),
    Ind(60, "Excluído"),
    Filler(61, 3),
};

// One child list of the product record: first child, count (32 or 16 bits),
// the child file of the product buffer and the caption.
struct ListaProduto {
    // Offsets inside the 384-byte product record, not pointers or counts themselves.
    uint16_t primeiro;
    uint16_t quantidade;
    // True when the count is 16 bits wide; the first child is read as 32 bits in either case.
    bool curta;
    // A pointer to member lets this constant table name a file of the buffer before any buffer
    // object exists; VerificaListasProduto applies it to the one it obtains.
    CQHArqEx CQHArqBufferProdutoServico::*filhos;
    const char* legenda;
};

// In each entry the count lies 36 bytes after the first child, as in 40 and 76 or 68 and 104. A
// new list needs an entry here and, for its records to be checked as well, a row in
// CheckProdutoServico.
constexpr ListaProduto kListasProduto[] = {
    {40, 76, false, &CQHArqBufferProdutoServico::ArqProdutoServicoICMS, "Alíquotas ICMS"},
    {44, 80, false, &CQHArqBufferProdutoServico::ArqProdutoServicoISS, "Alíquotas ISS"},
    {48, 84, false, &CQHArqBufferProdutoServico::ArqProdutoServicoIPI, "Alíquotas IPI"},
    {52, 88, false, &CQHArqBufferProdutoServico::ArqProdutoServicoPisCofins,
     "Alíquotas PIS/COFINS"},
    // A second list under the same caption.
    {56, 92, false, &CQHArqBufferProdutoServico::ArqProdutoServicoPisCofins,
     "Alíquotas PIS/COFINS"},
    {60, 96, false, &CQHArqBufferProdutoServico::ArqProdutoServicoComposicao, "Composição"},
    {64, 100, false, &CQHArqBufferProdutoServico::ArqProdutoServicoInfoFiscal, "Info Fiscal"},
    {68, 104, true, &CQHArqBufferProdutoServico::ArqProdutoServicoInfoExtra, "Info Extra"},
};

}  // namespace

long CQHCheckConexaoVelmo::CheckTabelaPreco() {
    const ArquivoFamilia arquivos[] = {
        {0x1, "tabela preço", &CQHArquivos::GetArqTabelaPreco, 120, kTabelaPreco,
         [this](int, const uint8_t* r) { VerificaItensTabelaPreco(r); }},
        {0x2, "tabela preço item", &CQHArquivos::GetArqTabelaPrecoItem, 32, kTabelaPrecoItem, {}},
    };
    return CheckFamilia(QH_BUFFER_FAMILIA(TabPreco), arquivos);
}

long CQHCheckConexaoVelmo::CheckUnidadeMedida() {
    const ArquivoFamilia arquivos[] = {
        {0x1, "unidade medida", &CQHArquivos::GetArqUnidadeMedida, 96, kUnidadeMedida, {}},
    };
    return CheckFamilia(QH_BUFFER_FAMILIA(UnidadeMedida), arquivos);
}

long CQHCheckConexaoVelmo::CheckProdutoServico() {
    // Shared by the key, product and grid files. Each of their tables has one Esp row with its own
    // step, so at most one of the three tests matches in a call.
    const PassoEspecial produto = [this](int passo, const uint8_t* r) {
        if (passo == kProduto) VerificaProdutoServico(Le<uint32_t>(r));
        if (passo == kListas) VerificaListasProduto(r);
        if (passo == kItensGrade) VerificaItensGrade(r);
    };
    // The key file first although its bit is 0x2; "info extra" before the grids.
    const ArquivoFamilia arquivos[] = {
        {0x2, "produto serviço chave", &CQHArquivos::GetArqProdutoServicoChave, 16, kChave,
         produto},
        {0x1, "produto serviço", &CQHArquivos::GetArqProdutoServico, 384, kProdutoServico, produto},
        {0x4, "produto serviço código", &CQHArquivos::GetArqProdutoServicoCodigo, 24, kCodigo, {}},
        {0x8, "produto serviço ICMS", &CQHArquivos::GetArqProdutoServicoICMS, 56, kICMS, {}},
        {0x10, "produto serviço ISS", &CQHArquivos::GetArqProdutoServicoISS, 16, kISS, {}},
        {0x20, "produto serviço IPI", &CQHArquivos::GetArqProdutoServicoIPI, 40, kIPI, {}},
        {0x40,
         "produto serviço PIS COFINS",
         &CQHArquivos::GetArqProdutoServicoPisCofins,
         48,
         kPisCofins,
         {}},
        {0x80,
         "produto serviço composição",
         &CQHArquivos::GetArqProdutoServicoComposicao,
         32,
         kComposicao,
         {}},
        {0x100,
         "produto serviço info fiscal",
         &CQHArquivos::GetArqProdutoServicoInfoFiscal,
         40,
         kInfoFiscal,
         {}},
        {0x800,
         "produto serviço info extra",
         &CQHArquivos::GetArqProdutoServicoInfoExtra,
         56,
         kInfoExtra,
         {}},
        {0x200, "produto grade", &CQHArquivos::GetArqProdutoGrade, 48, kGrade, produto},
        {0x400, "produto grade item", &CQHArquivos::GetArqProdutoGradeItem, 64, kGradeItem, {}},
    };
    return CheckFamilia(QH_BUFFER_FAMILIA(ProdutoServico), arquivos);
}

// The count is at 12 and the first item at 4, passed in that order as VerificaFilhos expects.
void CQHCheckConexaoVelmo::VerificaItensTabelaPreco(const uint8_t* r) {
    CQHArqBufferTabPreco* buffer = nullptr;
    if (CheckBuffer->GetBufferTabPreco(&buffer, true) < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return;
    }
    VerificaFilhos(Le<uint32_t>(r + 12), Le<uint32_t>(r + 4), &buffer->ArqTabelaPrecoItem, "Itens");
}

// Walks the eight child lists of one product record in table order, so messages for the first
// PIS/COFINS list come before those for the second even though their caption is the same.
void CQHCheckConexaoVelmo::VerificaListasProduto(const uint8_t* r) {
    for (const ListaProduto& lista : kListasProduto) {
        // The buffer is requested anew for every list, so a lasting failure adds one message per
        // list, up to eight for a product, and each failed list is skipped without ending the
        // loop.
        CQHArqBufferProdutoServico* buffer = nullptr;
        if (CheckBuffer->GetBufferProdutoServico(&buffer, true) < 0) {
            AdicionaMensagem(kFalhaInicializacao, kErro);
            continue;
        }
        // The width matters for the last list. With bytes 02 00 05 00 at 104 on a little-endian
        // machine, the 16-bit read gives 2, while a 32-bit read would take in the next field and
        // give 327682.
        const uint32_t quantidade =
            lista.curta ? Le<uint16_t>(r + lista.quantidade) : Le<uint32_t>(r + lista.quantidade);
        // The parentheses around buffer->*lista.filhos are needed: unary & binds tighter than ->*,
        // so without them the address of the local pointer would be taken first.
        VerificaFilhos(quantidade, Le<uint32_t>(r + lista.primeiro), &(buffer->*lista.filhos),
                       lista.legenda);
    }
}

// Here the count is 16 bits at offset 6. Reading it as 32 bits would run into byte 8, the
// "Excluído" flag.
void CQHCheckConexaoVelmo::VerificaItensGrade(const uint8_t* r) {
    CQHArqBufferProdutoServico* buffer = nullptr;
    if (CheckBuffer->GetBufferProdutoServico(&buffer, true) < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return;
    }
    VerificaFilhos(Le<uint16_t>(r + 6), Le<uint32_t>(r), &buffer->ArqProdutoGradeItem,
                   "Item Grade");
}

// Tests that a key leads to a readable product. A pointer of 0 gets its own message and returns
// before any buffer is requested, so it is not also reported as an invalid reference.
void CQHCheckConexaoVelmo::VerificaProdutoServico(uint32_t ponteiro) {
    if (ponteiro == 0) {
        AdicionaRegistro(TipoMensagemReferencia, kReferenciaZerada, "Produto/Serviço");
        return;
    }
    CQHArqBufferProdutoServico* buffer = nullptr;
    if (CheckBuffer->GetBufferProdutoServico(&buffer, true) < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return;
    }
    // The read needs a destination of one full record, sized from the file object instead of a
    // constant. The contents are then discarded, since CheckProdutoServico checks the product's
    // fields through kProdutoServico.
    std::vector<uint8_t> registro(buffer->ArqProdutoServico.GetTamanhoRegistro(), 0);
    // Any non-zero result counts as a broken reference, and the pointer goes into the message so
    // the bad key can be traced.
    if (buffer->ArqProdutoServico.LeRegistro(ponteiro, registro.data()) != 0)
        AdicionaRegistro(TipoMensagemReferencia, kReferenciaInvalida, "Produto/Serviço", ponteiro);
}
