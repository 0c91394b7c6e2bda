// The pre-sale and DAV group on small bases: the control file, the walk of
// the eight month kinds, and one table per record kind for its edge cases.

#include "vbnucleo/check/QHCheckPVDAV.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "vbnucleo/arquivos/QHArqBufferCondicaoPagto.h"
#include "vbnucleo/arquivos/QHArqBufferFilial.h"
#include "vbnucleo/arquivos/QHArqBufferFormaPagto.h"
#include "vbnucleo/arquivos/QHArqBufferMarcaModelo.h"
#include "vbnucleo/arquivos/QHArqBufferPVDAV.h"
#include "vbnucleo/arquivos/QHArqBufferProdutoServico.h"
#include "vbnucleo/arquivos/QHArqBufferUsuario.h"
#include "vbnucleo/arquivos/RegPVDAV.h"
#include "vbnucleo/check/CheckTeste.h"

namespace {

using L = std::vector<std::string>;
// Year and month as YYYYMM. The sample dates such as 20261214 fall in this month, and kSufixo must
// name the same month, or the records would be written to files that the group does not open.
constexpr uint32_t kMes = 202612;
const std::string kSufixo = "202612.DAT";

// The order must match the walk of the group, because Quadro pairs the label at index i with the
// lines given at index i.
const char* const kRotulos[] = {"PV/DAV",           "PV/DAV Item",    "PV/DAV Item Composição",
                                "PV/DAV Item Lote", "PV/DAV Parcela", "PV/DAV Relacionamento",
                                "PV/DAV Info OS",   "PV/DAV Log"};

// Builds a document that passes each rule, so that a case can break one thing and expect only that
// message. Situation 1 has bit 0x08 clear, so no coupon or voucher is needed.
REG_QH_PVDAV PVDAV() {
    REG_QH_PVDAV r{};
    r.VlrTotalItens.int64 = r.QtdTotalItens.int64 = r.VlrTotalAPagar.int64 = 10000;
    r.PonteiroFilial = 1;
    // First 1 and count 1 give the child range 1..1, which is the single item that CriaMes writes.
    r.PonteiroItem = r.QuantidadeItem = 1;
    r.PonteiroFormaPagto = r.PonteiroCondicaoPagto = 1;
    r.DataGravacao = 20261214;
    r.HoraGravacao = 93000;
    r.TipoPVDAV = 2;
    r.Situacao = 1;
    return r;
}

// The situation stays 0, which is in the allowed set, and the zero batch and composition fields
// mean that there is nothing to look up.
REG_QH_PVDAV_ITEM Item() {
    REG_QH_PVDAV_ITEM r{};
    r.Quantidade.int64 = r.VlrUnitario.int64 = r.VlrTotalItem.int64 = r.VlrFinalItem.int64 = 10000;
    r.PonteiroProdutoServicoChave = 1;
    r.DataInclusao = 20261214;
    r.TipoProdutoServico = 'P';
    r.SituacaoTributaria = 'T';
    return r;
}

// Uses 'S' and 'N' where the item uses 'P' and 'T', so the healthy cases together cover two
// accepted letters of each field.
REG_QH_PVDAV_ITEM_COMPOSICAO Composicao() {
    REG_QH_PVDAV_ITEM_COMPOSICAO r{};
    r.Quantidade.int64 = r.VlrUnitario.int64 = r.VlrTotalItem.int64 = r.VlrFinalItem.int64 = 10000;
    r.PonteiroProdutoServicoChave = 1;
    r.TipoProdutoServico = 'S';
    r.SituacaoTributaria = 'N';
    return r;
}

REG_QH_PVDAV_PARCELA Parcela() {
    REG_QH_PVDAV_PARCELA r{};
    r.VlrParcela.int64 = 10000;
    r.DataVencimento = 20261230;
    return r;
}

// Brand and model both point to record 1, so a single stored record serves the two checks. That
// record is not made by CriaMes; the test creates it itself.
REG_QH_PVDAV_INFOOS InfoOS() {
    REG_QH_PVDAV_INFOOS r{};
    r.PonteiroMarca = r.PonteiroModelo = 1;
    r.TipoItemConserto = 1;
    std::strcpy(r.Placa, "ABC1234");
    return r;
}

// Product key and user point to record 1 of their files, so CriaMes must run before this record
// can pass.
REG_QH_PVDAV_LOG Log() {
    REG_QH_PVDAV_LOG r{};
    r.Quantidade.int64 = r.VlrUnitario.int64 = r.VlrFinalItem.int64 = 10000;
    r.PonteiroProdutoServicoChave = r.PonteiroUsuario = 1;
    r.DataAlteracao = 20261214;
    r.HoraAlteracao = 93100;
    r.TipoProdutoServico = 'P';
    r.SituacaoTributaria = 'T';
    r.TipoAlteracao = 1;
    return r;
}

// Only the kind varies, since it is the one control field that the tests break.
REG_QH_PVDAV_CTRL Controle(uint8_t tipos) {
    REG_QH_PVDAV_CTRL r{};
    r.UltimoNumeroSequencial = 3;
    r.PonteiroFilial = 1;
    r.TiposPVDAV = tipos;
    return r;
}

// The section with each kind's start and end lines around what is given.
L Quadro(const std::vector<L>& dentro = std::vector<L>(8), const L& controle = {}) {
    // In the expected lines a leading 3 marks a section, 2 a file or month, 1 a warning and 0 an
    // error.
    L linhas{"3 Início seção PV DAV."};
    // The control file is checked before the month kinds, so its lines stand between the section
    // start and the first file.
    linhas.insert(linhas.end(), controle.begin(), controle.end());
    for (size_t i = 0; i < 8; ++i) {
        linhas.push_back(std::string("2 Início arquivo ") + kRotulos[i] + ".");
        linhas.insert(linhas.end(), dentro[i].begin(), dentro[i].end());
        linhas.push_back(std::string("2 Fim arquivo ") + kRotulos[i] + ".");
    }
    // The closing line carries a line break within its text, and the comparison is exact.
    linhas.push_back("3 Fim seção PV DAV.\n");
    return linhas;
}

// Position 1 is fixed because Rotina sets it for each record. The value is printed as a number, so
// a letter shows its code: 'X' gives 88.
std::string Conjunto(const char* campo, int valor) {
    return "0 Registro na posição 1 possui campo \"" + std::string(campo) +
           "\" fora dos valores permitidos (" + std::to_string(valor) + ").";
}

class PVDAVTest : public CheckTeste {
protected:
    void SetUp() override {
        CheckTeste::SetUp();
        // CriaGrupo sets this for the real group. The fixture builds the group directly and must
        // set it as well, or the failed references would not be sure to come out as errors.
        check_.TipoMensagemReferencia = CQHDadosTipoMensagem::kErro;
        Prepara(&check_);
    }

    // References and the month's files as the system makes them.
    void CriaMes() {
        CriaArquivosBuffer<CQHArqBufferFilial>(&CQHArqBufferFilial::ArqFilial, 1);
        CriaArquivosBuffer<CQHArqBufferUsuario>(&CQHArqBufferUsuario::ArqUsuario, 1);
        CriaArquivosBuffer<CQHArqBufferCondicaoPagto>(&CQHArqBufferCondicaoPagto::ArqCondicaoPagto,
                                                      1);
        CriaArquivosBuffer<CQHArqBufferFormaPagto>(&CQHArqBufferFormaPagto::ArqFormaPagto, 1);
        CriaArquivosBuffer<CQHArqBufferProdutoServico>(
            &CQHArqBufferProdutoServico::ArqProdutoServicoChave, 1);
        // Gives the batch file one readable record, so batch position 1 passes and 2 fails. The
        // composition, instalment, relation, service-order and log files exist but stay empty.
        CriaArquivosBuffer<CQHArqBufferPVDAV>(&CQHArqBufferPVDAV::ArqPVDAVLoteItem, 1, kMes, false);
        // The document goes through Carimbado because its MD5 is checked; the item below is
        // written as it is.
        GravaRegistros("QHPV" + kSufixo, std::vector{Carimbado(PVDAV())});
        GravaRegistros("QHPI" + kSufixo, std::vector{Item()});
    }

    // Runs one record routine directly on a record in memory, without the walk over the files, and
    // returns the lines it gave.
    template <class R>
    L Rotina(void (CQHCheckPVDAV::*rotina)(const uint8_t*), const R& registro) {
        // Without this the lines of earlier cases would still be in the list and each later
        // comparison would fail.
        lista_.RemoveTodos();
        // Does what the walk would do: the month selects the files in which references are looked
        // up, and the position below appears in the messages.
        check_.PeriodoAtual = kMes;
        check_.PosicaoRegistro = 1;
        (check_.*rotina)(reinterpret_cast<const uint8_t*>(&registro));
        return Linhas();
    }

    // The other filter bytes stay zero, so only this group is asked for.
    _REG_QH_FILTRO_CHECKPS Filtro(uint8_t pvdav = 1) {
        _REG_QH_FILTRO_CHECKPS filtro{};
        filtro.PVDAV = pvdav;
        return filtro;
    }

    CQHCheckPVDAV check_;
};

// With the group switched off not even the section's start and end lines may appear.
TEST_F(PVDAVTest, AZeroFilterByteGivesNothing) {
    EXPECT_EQ(check_.Executa(Filtro(0)), 0);
    EXPECT_TRUE(Linhas().empty());
}

// On an empty base the eight kinds still give their start and end lines, and the missing control
// file is no error.
TEST_F(PVDAVTest, NoControlFileAndNoMonthGiveOnlyTheFrame) {
    EXPECT_EQ(check_.Executa(Filtro()), 0);
    EXPECT_EQ(Linhas(), Quadro());
    // A check must not leave files behind: looking for the control file may not create it.
    EXPECT_FALSE(Existe(Dados("QHPVDAVC.DAT")));
}

// The control file is found by the "QHPV" search too, but has no month;
// its kind 6 is a control value only.
TEST_F(PVDAVTest, AHealthyMonthWithItsControlFile) {
    CriaMes();
    // The first record passes and the second gives the expected line at position 2, so positions
    // count from 1.
    GravaRegistros("QHPVDAVC.DAT", std::vector{Controle(6), Controle(3)});
    // The result stays 0 although the control file has an error: findings go to the list, not to
    // the return value.
    EXPECT_EQ(check_.Executa(Filtro()), 0);
    const L mes{"2 Movimentos do mês 202612."};
    // A file without records still gets its month line, followed by the warning. Five of the eight
    // kinds expect this; document, item and batch hold a record.
    L vazio = mes;
    vazio.push_back("1 Arquivo está vazio.");
    L lote = mes;
    EXPECT_EQ(Linhas(),
              Quadro({mes, mes, vazio, lote, vazio, vazio, vazio, vazio},
                     {"2 Início arquivo PV/DAV Controle.",
                      "0 Registro na posição 2 possui campo \"Tipo PV/DAV\" fora dos valores "
                      "permitidos (3).",
                      "2 Fim arquivo PV/DAV Controle."}));
}

// altera breaks a healthy record and linhas is the complete list expected from it, in order. An
// empty list therefore means that the record must pass.
struct CasoPVDAV {
    const char* nome;
    std::function<void(REG_QH_PVDAV&)> altera;
    L linhas;
};

// The references of the healthy record need the files made by CriaMes, so it runs before the
// table.
TEST_F(PVDAVTest, PVDAVRecordRules) {
    CriaMes();
    const CasoPVDAV casos[] = {
        {"healthy", [](auto&) {}, {}},
        {"kind 6 is a control value only",
         [](auto& r) { r.TipoPVDAV = 6; },
         {Conjunto("Tipo PV/DAV", 6)}},
        {"situation 3", [](auto& r) { r.Situacao = 3; }, {Conjunto("Situação PVDAV", 3)}},
        {"situation 255 with its coupon",
         [](auto& r) {
             // 255 has every bit set, so it counts as billed too. The tied coupon keeps the billed
             // warning away and leaves only the value itself under test.
             r.Situacao = 255;
             r.PonteiroCF = 5;
         },
         {}},
        {"situation 14 with its coupon",
         [](auto& r) {
             // 14 is 8 + 4 + 2, so the billed bit 0x08 is set and the coupon is needed here as
             // well. Coupon 5 is not looked up, because the record has no coupon date.
             r.Situacao = 14;
             r.PonteiroCF = 5;
         },
         {}},
        // A kill between a coupon's store and its document's tie left these.
        {"billed without a coupon",
         [](auto& r) { r.Situacao = 8; },
         {"1 Registro na posição 1 possui situação faturado sem cupom relacionado."}},
        {"billed and printed without a coupon",
         [](auto& r) { r.Situacao = 14; },
         {"1 Registro na posição 1 possui situação faturado sem cupom relacionado."}},
        {"billed by a voucher",
         [](auto& r) {
             // A voucher alone satisfies the billed rule; the coupon field stays 0.
             r.Situacao = 8;
             r.PonteiroCNF = 2;
         },
         {}},
        {"removed billed document",
         [](auto& r) {
             // The same situation without coupon or voucher gives a warning on a live document,
             // but none on a removed one.
             r.Situacao = 8;
             r.Excluido = 1;
         },
         {}},
        {"no coupon date skips the coupon rule", [](auto& r) { r.PonteiroCF = 5; }, {}},
        {"grouping number", [](auto& r) { r.ChaveAgrupadorPVDAV = 7; }, {}},
        {"service order past the month's file",
         [](auto& r) { r.PonteiroInfoOS = 3; },
         {"0 Falha ao ler registro na posição 3."}},
        {"instalments past the end",
         [](auto& r) {
             // The instalment file is empty, so position 1 is already unreadable.
             r.PonteiroParcela = 1;
             // First plus count wraps to 0 in 32 bits, so an end computed that way would skip the
             // list. The single expected line also shows that the children stop at the first
             // failure instead of going through 4294967295 positions.
             r.QuantidadeParcela = 0xFFFFFFFF;
         },
         {"0 Falha ao ler registro na posição 1."}},
        {"relation list without first",
         [](auto& r) { r.Reservado128[1] = 2; },
         {"0 Registro na posição 1 possui campo Quantidade Relacionamento fora dos valores "
          "permitidos (2)."}},
        {"no form of payment",
         [](auto& r) { r.PonteiroFormaPagto = 0; },
         {"0 Registro na posição 1 possui campo \"Forma de Pagamento\" zerado."}},
        {"text past the end",
         [](auto& r) { r.PonteiroTitulo = 4000; },
         {"0 Falha ao ler registro na posição 4000."}},
        {"filler",
         [](auto& r) { r.Reservado194[0] = 1; },
         {"0 Registro na posição 1 possui informações no filler."}},
    };
    // Each case starts from a new healthy record, so no change carries over to the next.
    for (const CasoPVDAV& caso : casos) {
        REG_QH_PVDAV r = PVDAV();
        caso.altera(r);
        // Stamped after the change, so the MD5 fits the altered record and only the broken rule
        // speaks.
        EXPECT_EQ(Rotina(&CQHCheckPVDAV::VerificaRegistroPVDAV, Carimbado(r)), caso.linhas)
            << caso.nome;
    }
    REG_QH_PVDAV md5 = Carimbado(PVDAV());
    // Here the order is reversed: the record changes after its stamp. The new time is itself
    // valid, so the MD5 line must come alone.
    md5.HoraGravacao = 93001;
    EXPECT_EQ(Rotina(&CQHCheckPVDAV::VerificaRegistroPVDAV, md5),
              L{"0 Registro na posição 1 está com MD5 inválido."});
}

// The same table row as CasoPVDAV for the other record kinds, which need no stamp before they are
// checked.
template <class R>
struct Caso {
    const char* nome;
    std::function<void(R&)> altera;
    L linhas;
};

// bom makes the healthy record for each row and rotina runs the check on it. Callers name R
// explicitly, since the compiler cannot deduce it from a lambda passed as std::function.
template <class R>
void ConfereTabela(const std::vector<Caso<R>>& casos, R (*bom)(),
                   const std::function<L(const R&)>& rotina) {
    for (const Caso<R>& caso : casos) {
        R r = bom();
        caso.altera(r);
        EXPECT_EQ(rotina(r), caso.linhas) << caso.nome;
    }
}

TEST_F(PVDAVTest, ItemRecordRules) {
    CriaMes();
    using C = Caso<REG_QH_PVDAV_ITEM>;
    ConfereTabela<REG_QH_PVDAV_ITEM>(
        {
            C{"healthy", [](auto&) {}, {}},
            // The batch position between first and count takes no part.
            C{"composition without count",
              [](auto& r) {
                  // Batch 1 exists and gives no line of its own. Were it taken for the count,
                  // child 7 would be looked up and a read failure would come instead of the
                  // invalid field.
                  r.PonteiroComposicao = 7;
                  r.PonteiroLote = 1;
              },
              {"0 Registro na posição 1 possui campo \"Item Composição\" inválido (7)."}},
            C{"situation 2", [](auto& r) { r.SituacaoItem = 2; }, {Conjunto("Situação Item", 2)}},
            C{"situation 7", [](auto& r) { r.SituacaoItem = 7; }, {}},
            C{"batch past the end",
              [](auto& r) { r.PonteiroLote = 2; },
              {"0 Falha ao ler registro na posição 2."}},
            C{"no inclusion date",
              [](auto& r) { r.DataInclusao = 0; },
              {"0 Registro na posição 1 possui campo \"Data Inclusão\" zerada."}},
        },
        Item, [&](const auto& r) { return Rotina(&CQHCheckPVDAV::VerificaRegistroPVDAVItem, r); });
}

// Three kinds share one month, each with its own table, because each has few rules of its own.
TEST_F(PVDAVTest, CompositionBatchAndInstalmentRules) {
    CriaMes();
    using C = Caso<REG_QH_PVDAV_ITEM_COMPOSICAO>;
    ConfereTabela<REG_QH_PVDAV_ITEM_COMPOSICAO>(
        {
            C{"healthy", [](auto&) {}, {}},
            C{"tax situation X",
              [](auto& r) { r.SituacaoTributaria = 'X'; },
              {Conjunto("Situação Tributária", 'X')}},
        },
        Composicao, [&](const auto& r) {
            return Rotina(&CQHCheckPVDAV::VerificaRegistroPVDAVItemComposicao, r);
        });
    using B = Caso<REG_QH_PVDAV_ITEM_LOTE>;
    // A zeroed record serves as the healthy one, as 0 is valid in both flags.
    ConfereTabela<REG_QH_PVDAV_ITEM_LOTE>(
        {
            B{"production 2",
              [](auto& r) { r.TipoProducao = 2; },
              {"0 Registro na posição 1 possui campo \"Tipo Produção\" fora dos valores "
               "permitidos (2). Valor deve estar entre 0 e 1."}},
        },
        [] { return REG_QH_PVDAV_ITEM_LOTE{}; },
        [&](const auto& r) { return Rotina(&CQHCheckPVDAV::VerificaRegistroPVDAVItemLote, r); });
    using P = Caso<REG_QH_PVDAV_PARCELA>;
    // 20260231 is not zero, so the message must say invalid rather than zeroed.
    ConfereTabela<REG_QH_PVDAV_PARCELA>(
        {
            P{"healthy", [](auto&) {}, {}},
            P{"due date 31 February",
              [](auto& r) { r.DataVencimento = 20260231; },
              {"0 Registro na posição 1 possui campo \"Data Vencimento\" inválida."}},
        },
        Parcela,
        [&](const auto& r) { return Rotina(&CQHCheckPVDAV::VerificaRegistroPVDAVParcela, r); });
}

// The files are created in steps, each just before the table that needs them; the relation record
// refers to none.
TEST_F(PVDAVTest, RelationServiceOrderAndLogRules) {
    using R = Caso<REG_QH_PVDAV_RELACIONAMENTO>;
    ConfereTabela<REG_QH_PVDAV_RELACIONAMENTO>(
        {
            R{"key 0", [](auto&) {}, {"0 Registro na posição 1 possui campo Chave inválida (0)."}},
        },
        [] { return REG_QH_PVDAV_RELACIONAMENTO{}; },
        [&](const auto& r) {
            return Rotina(&CQHCheckPVDAV::VerificaRegistroPVDAVRelacionamento, r);
        });
    // The good service-order record points to brand/model 1, so this file must exist before its
    // table runs.
    CriaArquivosBuffer<CQHArqBufferMarcaModelo>(&CQHArqBufferMarcaModelo::ArqMarcaModelo, 1);
    using O = Caso<REG_QH_PVDAV_INFOOS>;
    ConfereTabela<REG_QH_PVDAV_INFOOS>(
        {
            O{"both brand and model 0",
              [](auto& r) { r.PonteiroMarca = r.PonteiroModelo = 0; },
              {"0 Registro na posição 1 possui campo \"Marca/Modelo\" zerado.",
               "0 Registro na posição 1 possui campo \"Marca/Modelo\" zerado."}},
            O{"no plate", [](auto& r) { std::memset(r.Placa, 0, sizeof r.Placa); }, {}},
            O{"repair kind 3",
              [](auto& r) { r.TipoItemConserto = 3; },
              {Conjunto("Tipo Item Conserto", 3)}},
        },
        InfoOS,
        [&](const auto& r) { return Rotina(&CQHCheckPVDAV::VerificaRegistroPVDAVInfoOS, r); });
    // The log looks up a product key and a user, which the tables above did not need.
    CriaMes();
    using G = Caso<REG_QH_PVDAV_LOG>;
    ConfereTabela<REG_QH_PVDAV_LOG>(
        {
            G{"healthy", [](auto&) {}, {}},
            G{"change kind 3",
              [](auto& r) { r.TipoAlteracao = 3; },
              {Conjunto("Tipo Alteração", 3)}},
            G{"situation 2", [](auto& r) { r.SituacaoItem = 2; }, {Conjunto("Situação Item", 2)}},
            G{"no user",
              [](auto& r) { r.PonteiroUsuario = 0; },
              {"0 Registro na posição 1 possui campo \"Usuário\" zerado."}},
        },
        Log, [&](const auto& r) { return Rotina(&CQHCheckPVDAV::VerificaRegistroPVDAVLog, r); });
}

}  // namespace
