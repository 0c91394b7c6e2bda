/*
 * Checks the grid model through its public calls, mostly on coupon grids built by Cupom from a
 * list of field ids. Results are compared as the id sequence that GetDados returns, so a field in
 * the wrong section or place shows up as a different order. The record numbers in the cases depend
 * on the section records being counted too, so changing the ids given to Cupom means renumbering
 * the cases.
 */
#include "vbtelas/menufiscal/LogicaCamposExportacao.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using L = LogicaCamposExportacao;

CQHDadosExportacaoCampo Campo(uint32_t id, uint16_t tamanho = 1) {
    CQHDadosExportacaoCampo c;
    c.SetCampo(id);
    c.SetTamanho(tamanho);
    return c;
}

// Each field gets the size id + 1, so its size follows from its id and differs from the default of
// Campo for ids other than 0.
T_Lista<CQHDadosExportacaoCampo> Lista(std::initializer_list<uint32_t> ids) {
    T_Lista<CQHDadosExportacaoCampo> l;
    for (uint32_t id : ids) l.Adiciona(Campo(id, static_cast<uint16_t>(id + 1)));
    return l;
}

std::vector<uint32_t> Ids(const L& logica) {
    T_Lista<CQHDadosExportacaoCampo> l;
    logica.GetDados(l);
    std::vector<uint32_t> r;
    for (int i = 0; i < l.GetQuantidade(); ++i) r.push_back(l.GetRef(i).GetCampo());
    return r;
}

// Follows the call order the model needs: sections first, then the fields. An id outside 0 to 67
// would make SetDados throw here.
L Cupom(std::initializer_list<uint32_t> ids) {
    L l(L::TabelaCupom());
    l.AdicionaSessoes();
    l.SetDados(Lista(ids));
    return l;
}

TEST(LogicaCamposExportacao, EmptyCouponGridHasItsThreeSections) {
    const L l = Cupom({});
    EXPECT_EQ(l.GetQtdTotal(), 3);
    ASSERT_EQ(l.Sessoes().size(), 3u);
    EXPECT_EQ(l.Sessoes()[0].nome, "Cupom");
    EXPECT_EQ(l.Sessoes()[1].nome, "Item");
    EXPECT_EQ(l.Sessoes()[2].nome, "Pagamento");
}

TEST(LogicaCamposExportacao, RecordLocation) {
    // Records: 0 "Cupom", 1-2 its fields; 3 "Item"; 4 "Pagamento", 5 its field.
    const L l = Cupom({61, 0, 5});
    // Three section records plus three fields make 6, so record 6 is the first one past the end.
    ASSERT_EQ(l.GetQtdTotal(), 6);
    const struct {
        long registro;
        bool achado;
        int sessao, indice;
    } casos[] = {{-1, false, 0, 0}, {0, true, 0, -1}, {1, true, 0, 0}, {2, true, 0, 1},
                 {3, true, 1, -1},  {4, true, 2, -1}, {5, true, 2, 0}, {6, false, 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.registro);
        // Starting from 99, a value that no case expects, shows that a successful call really
        // wrote both outputs.
        int s = 99, i = 99;
        ASSERT_EQ(l.GetLocalizacaoRegistro(c.registro, s, i), c.achado);
        if (!c.achado) continue;
        EXPECT_EQ(s, c.sessao);
        EXPECT_EQ(i, c.indice);
    }
}

TEST(LogicaCamposExportacao, GetDadosGroupsBySectionInSectionOrder) {
    // The ids come mixed and include the range ends 0, 30, 31, 60 and 67. Within a section the
    // input order stays, so 3 comes before 0 and 40 before 31: the fields are grouped, not sorted.
    const L l = Cupom({64, 40, 3, 31, 0, 30, 67, 60});
    EXPECT_EQ(Ids(l), (std::vector<uint32_t>{3, 0, 30, 40, 31, 60, 64, 67}));
}

TEST(LogicaCamposExportacao, IdWithoutSectionIgnoredByAddAndRefusedBySetDados) {
    L l = Cupom({1, 2});
    EXPECT_FALSE(l.AdicionaCampo(Campo(68)));
    EXPECT_EQ(Ids(l), (std::vector<uint32_t>{1, 2}));
    EXPECT_TRUE(l.AdicionaCampo(Campo(67)));
    // Id 3 is valid and is appended before 68 throws, so this exercises the clearing of a partly
    // loaded grid.
    EXPECT_THROW(l.SetDados(Lista({3, 68})), std::invalid_argument);
    // The sections stay, with no field taken half-way.
    EXPECT_EQ(l.GetQtdTotal(), 3);
    // The product grid has one section for every id.
    L p(L::TabelaProduto());
    p.AdicionaSessoes();
    EXPECT_TRUE(p.AdicionaCampo(Campo(68)));
    EXPECT_NO_THROW(p.SetDados(Lista({35, 1000})));
    // One section record plus the two fields of the second load; the field 68 added before is gone
    // because SetDados replaces the content.
    EXPECT_EQ(p.GetQtdTotal(), 3);
}

TEST(LogicaCamposExportacao, SectionRecordIsRefusedByTheEdits) {
    L l = Cupom({1, 2});
    CQHDadosExportacaoCampo c;
    EXPECT_FALSE(l.GetCampo(0, &c));
    EXPECT_FALSE(l.RemoveCampo(0, &c));
    EXPECT_FALSE(l.RemoveCampo(9, &c));
    // Record 3 is the "Item" section record, since "Cupom" and its two fields take records 0 to 2.
    EXPECT_THROW(l.ModificaCampo(3, Campo(40)), std::invalid_argument);
    // Outside the grid nothing happens.
    EXPECT_FALSE(l.ModificaCampo(9, Campo(5)));
    EXPECT_TRUE(l.ModificaCampo(2, Campo(7, 12)));
    ASSERT_TRUE(l.GetCampo(2, &c));
    EXPECT_EQ(c.GetCampo(), 7u);
    EXPECT_EQ(c.GetTamanho(), 12u);
    // Removing record 1 moves the replaced field, id 7, from record 2 to record 1, and it is the
    // only id left.
    ASSERT_TRUE(l.RemoveCampo(1, &c));
    EXPECT_EQ(c.GetCampo(), 1u);
    EXPECT_EQ(Ids(l), (std::vector<uint32_t>{7}));
}

TEST(LogicaCamposExportacao, MovesStayInsideTheSection) {
    // "Cupom" fields 1 2 3 at records 1-3; "Item" 31 at record 5.
    const struct {
        const char* nome;
        long registro;
        int operacao;
        long deslocamento;
        std::vector<uint32_t> ordem;
    } casos[] = {
        {"first up", 1, L::Subir, 0, {1, 2, 3, 31}},
        {"last down", 3, L::Descer, 0, {1, 2, 3, 31}},
        {"middle up", 2, L::Subir, -1, {2, 1, 3, 31}},
        {"middle down", 2, L::Descer, 1, {1, 3, 2, 31}},
        {"last to first", 3, L::Primeiro, -2, {3, 1, 2, 31}},
        {"first to last", 1, L::Ultimo, 2, {2, 3, 1, 31}},
        {"unknown move goes first", 3, 7, -2, {3, 1, 2, 31}},
        {"section record", 0, L::Descer, 0, {1, 2, 3, 31}},
        {"only field of its section", 5, L::Subir, 0, {1, 2, 3, 31}},
        {"outside the grid", 8, L::Subir, 0, {1, 2, 3, 31}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The grid is built anew for each case, so one move cannot influence the next.
        L l = Cupom({1, 2, 3, 31});
        EXPECT_EQ(l.Move(c.registro, c.operacao), c.deslocamento);
        EXPECT_EQ(Ids(l), c.ordem);
    }
}

TEST(LogicaCamposExportacao, UpAndDownAllowedOnlyInsideTheSection) {
    // Records: 0 "Cupom", 1 and 2 its fields, 3 "Item", 4 its single field, 5 "Pagamento" with
    // none. Record 4 can go neither way although other records surround it.
    const L l = Cupom({1, 2, 31});
    const struct {
        long registro;
        bool sobe, desce;
    } casos[] = {{0, false, false}, {1, false, true},  {2, true, false},  {3, false, false},
                 {4, false, false}, {5, false, false}, {-1, false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.registro);
        EXPECT_EQ(l.PodeSubir(c.registro), c.sobe);
        EXPECT_EQ(l.PodeDescer(c.registro), c.desce);
    }
}

TEST(LogicaCamposExportacao, ClearKeepsOrRemovesTheSections) {
    L l = Cupom({1, 40});
    l.RemoveTodosCampos();
    EXPECT_EQ(l.GetQtdTotal(), 3);
    l.Limpar();
    // Without sections even record 0 no longer exists, whereas RemoveTodosCampos left the three
    // section records in place.
    EXPECT_EQ(l.GetQtdTotal(), 0);
    int s = 0, i = 0;
    EXPECT_FALSE(l.GetLocalizacaoRegistro(0, s, i));
}

}  // namespace
