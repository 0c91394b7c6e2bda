/*
 * Checks the contract of the record base classes: zero state, independent copies, equality over
 * struct and lists, index checks, and the round trip between an object tree and its flattened
 * struct. The local root and child classes add two list levels above the instalment record, so
 * CopiarPara, CopiarDe and LiberaCopia have to work through nested lists; Arvore builds the sample
 * tree they share. Flattening goes from object to struct to a second object, and LiberaCopia must
 * then release the arrays of each flattened copy. The last tests cover records without a struct
 * and the separate hooks of TZVBaseParaDados.
 */
#include "vbnucleo/registros/QHDadosReg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/RegistroTeste.h"
#include "vbnucleo/registros/TZVBaseParaDados.h"

namespace {

using registro_teste::TudoZero;

// A two-level tree of records, built exactly as the record families build theirs:
// a root with a 16-bit counted list of children, each child with an 8-bit
// counted list of instalments, and a field placed after a pointer.
#pragma pack(push, 1)
struct _REG_TESTE_FILHOPS {
    uint32_t Numero;
    uint8_t QtdNeto;
    // Brings 4 + 1 bytes up to 8, so the pointer starts at offset 8.
    uint8_t Reservado5[3];
    _REG_QH_CONDICAO_PAGAMENTO_PARCELASPS* ListaNeto;
};
struct _REG_TESTE_RAIZPS {
    uint32_t Codigo;
    uint16_t QtdFilho;
    char Nome[10];
    _REG_TESTE_FILHOPS* ListaFilho;
    uint32_t Depois;
};
#pragma pack(pop)
VB_TAMANHO(_REG_TESTE_FILHOPS, 16);
// 4 + 2 + 10 + 8 + 4 = 28 with 8-byte pointers; without the packing the tail would be padded to
// 32.
VB_TAMANHO(_REG_TESTE_RAIZPS, 28);
VB_OFFSET(_REG_TESTE_RAIZPS, Depois, 24);  // 20 in the 32-bit form

// Scalars live in the struct and instalments in m_listaNeto. The struct's own QtdNeto and
// ListaNeto stay zero and are filled only in flattened copies, so each override lets the base
// handle the struct and then deals with the list itself.
class CQHDadosTesteFilho : public CQHDadosReg<_REG_TESTE_FILHOPS> {
public:
    VB_CAMPO(uint32_t, Numero);
    VB_LISTA(CQHDadosCondicaoPagtoParcela, Neto)

    void CopiarPara(Dados* destino) const override {
        // Must come first: it writes the whole struct, including the zero count and null pointer,
        // and would overwrite what the list step puts there.
        CQHDadosReg::CopiarPara(destino);
        VB_LISTA_PARA(destino, Neto, QtdNeto, ListaNeto);
    }
    void CopiarDe(const Dados* origem) override {
        // The base calls OnLimpar virtually, so the old instalments are gone before the new ones
        // are read.
        CQHDadosReg::CopiarDe(origem);
        // The base also copied the source's count and pointer; zeroing them keeps this record from
        // holding an array that belongs to the caller.
        VB_LISTA_ZERA(QtdNeto, ListaNeto);
        // A null source leaves the record cleared, with an empty list.
        if (origem != nullptr) VB_LISTA_DE(origem, Neto, QtdNeto, ListaNeto);
    }
    static void LiberaCopia(Dados& copia) {
        VB_LISTA_LIBERA(copia, CQHDadosCondicaoPagtoParcela, QtdNeto, ListaNeto);
    }

protected:
    void OnLimpar() override {
        CQHDadosReg::OnLimpar();
        m_listaNeto.RemoveTodos();
    }
    void OnCopiar(const CQHDadosRegBase* origem) override {
        auto* outro = dynamic_cast<const CQHDadosTesteFilho*>(origem);
        // A null source or one of another class gives a null cast, and the record is left as it
        // was.
        if (outro == nullptr || outro == this) return;
        CQHDadosReg::OnCopiar(outro);
        m_listaNeto = outro->m_listaNeto;
    }
    bool OnIgual(const CQHDadosRegBase* outro) const override {
        auto* r = dynamic_cast<const CQHDadosTesteFilho*>(outro);
        // The cheap struct comparison runs first; the lists are compared only when it succeeds.
        // Counts in the structs are zero on both sides, so a difference in length shows up only in
        // the lists.
        return r != nullptr && CQHDadosReg::OnIgual(r) &&
               T_Lista<CQHDadosCondicaoPagtoParcela>::Igual(&m_listaNeto, &r->m_listaNeto);
    }

private:
    T_Lista<CQHDadosCondicaoPagtoParcela> m_listaNeto;
};

// Follows the same pattern as the child, one level up: its elements are records that own lists
// themselves, so copying, comparing or flattening the root has to reach the instalments.
class CQHDadosTesteRaiz : public CQHDadosReg<_REG_TESTE_RAIZPS> {
public:
    VB_CAMPO(uint32_t, Codigo);
    VB_CAMPO_TEXTO(Nome);
    VB_CAMPO(uint32_t, Depois);
    VB_LISTA(CQHDadosTesteFilho, Filho)

    void CopiarPara(Dados* destino) const override {
        CQHDadosReg::CopiarPara(destino);
        VB_LISTA_PARA(destino, Filho, QtdFilho, ListaFilho);
    }
    void CopiarDe(const Dados* origem) override {
        CQHDadosReg::CopiarDe(origem);
        VB_LISTA_ZERA(QtdFilho, ListaFilho);
        if (origem != nullptr) VB_LISTA_DE(origem, Filho, QtdFilho, ListaFilho);
    }
    static void LiberaCopia(Dados& copia) {
        VB_LISTA_LIBERA(copia, CQHDadosTesteFilho, QtdFilho, ListaFilho);
    }

protected:
    void OnLimpar() override {
        CQHDadosReg::OnLimpar();
        m_listaFilho.RemoveTodos();
    }
    void OnCopiar(const CQHDadosRegBase* origem) override {
        auto* outro = dynamic_cast<const CQHDadosTesteRaiz*>(origem);
        if (outro == nullptr || outro == this) return;
        CQHDadosReg::OnCopiar(outro);
        // Copies the child records, and with them their own instalment lists, so both trees can
        // change independently.
        m_listaFilho = outro->m_listaFilho;
    }
    bool OnIgual(const CQHDadosRegBase* outro) const override {
        auto* r = dynamic_cast<const CQHDadosTesteRaiz*>(outro);
        return r != nullptr && CQHDadosReg::OnIgual(r) &&
               T_Lista<CQHDadosTesteFilho>::Igual(&m_listaFilho, &r->m_listaFilho);
    }

private:
    T_Lista<CQHDadosTesteFilho> m_listaFilho;
};

CQHDadosCondicaoPagtoParcela Parcela(int64_t percentual, uint32_t dias) {
    CQHDadosCondicaoPagtoParcela parcela;
    CY cy{};
    // CY is a 64-bit integer scaled by 10,000, so 10 percent is stored as 100000.
    cy.int64 = percentual * 10000;
    parcela.SetPercentualParcela(cy);
    parcela.SetQtdDias(dias);
    return parcela;
}

// Builds the sample tree: child 1 has two instalments of 10 percent at 0 and 30 days, child 2 has
// three of 20 percent at 0, 30 and 60 days. The different lengths expose mix-ups between children.
CQHDadosTesteRaiz Arvore() {
    CQHDadosTesteRaiz raiz;
    raiz.SetCodigo(77);
    raiz.SetNome("raiz");
    // Every byte differs, so a shifted or truncated copy of the field behind the pointer is
    // noticed.
    raiz.SetDepois(0xA1B2C3D4);
    for (uint32_t f = 1; f <= 2; ++f) {
        CQHDadosTesteFilho filho;
        filho.SetNumero(f);
        for (uint32_t n = 0; n < f + 1; ++n) filho.AdicionaNeto(Parcela(10 * f, 30 * n));
        raiz.AdicionaFilho(filho);
    }
    return raiz;
}

TEST(CQHDadosReg, NewRecordIsAllZeroAndEqualsACleared) {
    CQHDadosFilial nova;
    EXPECT_TRUE(TudoZero(nova.GetDados()));
    CQHDadosFilial usada;
    usada.SetRazaoSocial("Loja");
    usada.Limpar();
    EXPECT_TRUE(TudoZero(usada.GetDados()));
    EXPECT_TRUE(nova == usada);
    EXPECT_FALSE(nova != usada);
}

TEST(CQHDadosReg, ReservedByteMakesRecordsUnequal) {
    CQHDadosFilial a, b;
    // Written through GetDados, as this byte belongs to no named field; equality still sees it
    // because memcmp covers the whole struct.
    b.GetDados().Reservado674[197] = 1;
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    CQHDadosFilial c(b);
    EXPECT_TRUE(c == b);  // reserved bytes travel with copies
}

TEST(CQHDadosReg, BothGetDadosReturnTheSameStruct) {
    CQHDadosFilial filial;
    const CQHDadosFilial& constante = filial;
    EXPECT_EQ(&filial.GetDados(), &constante.GetDados());
}

TEST(CQHDadosReg, RebuildFromItsOwnStructKeepsTheData) {
    CQHDadosFilial filial;
    filial.SetRazaoSocial("Loja");
    const CQHDadosFilial antes = filial;
    // The source is the very struct that CopiarDe clears, so this passes only because the bytes
    // are set aside before clearing.
    filial.CopiarDe(&filial.GetDados());
    EXPECT_TRUE(filial == antes);
}

TEST(CQHDadosReg, SelfAssignmentAndSelfCopyChangeNothing) {
    CQHDadosTesteRaiz raiz = Arvore();
    const CQHDadosTesteRaiz antes = raiz;
    CQHDadosTesteRaiz& mesma = raiz;
    // The base assignment returns early on itself, but the implicit assignment of the derived
    // class still assigns m_listaFilho to itself, which the list must survive.
    raiz = mesma;
    EXPECT_TRUE(raiz == antes);
    raiz.Copiar(&raiz);
    EXPECT_TRUE(raiz == antes);
    EXPECT_EQ(raiz.GetRefFilho(1).GetQuantidadeNeto(), 3);
}

TEST(CQHDadosReg, CopiesOfARecordWithListsAreIndependent) {
    const CQHDadosTesteRaiz original = Arvore();
    CQHDadosTesteRaiz copia(original);
    EXPECT_TRUE(copia == original);
    // Changes a leaf two lists deep; a shallow copy at either level would alter the original too.
    copia.GetRefFilho(0).GetRefNeto(0).SetQtdDias(999);
    EXPECT_FALSE(copia == original);
    EXPECT_EQ(original.GetRefFilho(0).GetRefNeto(0).GetQtdDias(), 0u);

    CQHDadosTesteRaiz atribuida;
    // Gives the target one child beforehand, so the equality below shows that assignment replaces
    // the list and does not append to it.
    atribuida.AdicionaFilho(CQHDadosTesteFilho());
    atribuida = original;
    EXPECT_TRUE(atribuida == original);
    atribuida.RemoveTodosFilho();
    EXPECT_EQ(original.GetQuantidadeFilho(), 2);
}

TEST(CQHDadosReg, CopiarFromAnotherClassChangesNothing) {
    CQHDadosCondicaoPagto condicao;
    condicao.SetNome("a vista");
    CQHDadosErro erro;
    // Copiar does not clear first, unlike assignment, so a source that the hook rejects leaves the
    // name intact.
    condicao.Copiar(&erro);
    EXPECT_EQ(condicao.GetNome(), "a vista");
    EXPECT_FALSE(condicao == erro);
}

TEST(CQHDadosReg, ListOrderTakesPartInEquality) {
    CQHDadosCondicaoPagto a, b;
    a.AdicionaParcela(Parcela(50, 30));
    a.AdicionaParcela(Parcela(50, 60));
    b.AdicionaParcela(Parcela(50, 60));
    b.AdicionaParcela(Parcela(50, 30));
    EXPECT_FALSE(a == b);
    b.TrocaParcela(0, 1);
    EXPECT_TRUE(a == b);
}

TEST(CQHDadosReg, ListMembersCheckTheIndex) {
    CQHDadosCondicaoPagto condicao;
    condicao.AdicionaParcela(Parcela(100, 0));
    EXPECT_THROW(condicao.GetParcela(1), CInvalidArgException);
    // Indexes are signed, so negative ones have to be rejected as well as those past the end.
    EXPECT_THROW(condicao.SetParcela(-1, Parcela(1, 1)), CInvalidArgException);
    EXPECT_THROW(condicao.TrocaParcela(0, 1), CInvalidArgException);
    EXPECT_THROW(condicao.DeletarParcela(1), CInvalidArgException);
    EXPECT_EQ(condicao.GetQuantidadeParcela(), 1);
    // Swapping an element with itself is valid and keeps it: 100 percent is still 100 * 10000 =
    // 1000000.
    condicao.TrocaParcela(0, 0);
    EXPECT_EQ(condicao.GetParcela(0).GetPercentualParcela().int64, 1000000);
}

TEST(CQHDadosReg, ListAccessorsCopyOrExposeTheList) {
    CQHDadosCondicaoPagto condicao;
    T_Lista<CQHDadosCondicaoPagtoParcela> parcelas;
    parcelas.Adiciona(Parcela(40, 0));
    parcelas.Adiciona(Parcela(60, 30));
    condicao.SetListaParcela(parcelas);
    // Emptying the source list shows that the record took its own copy.
    parcelas.RemoveTodos();
    EXPECT_EQ(condicao.GetQuantidadeParcela(), 2);
    T_Lista<CQHDadosCondicaoPagtoParcela> copia = condicao.GetListaParcela();
    copia.Deletar(0);
    EXPECT_EQ(condicao.GetQuantidadeParcela(), 2);
    // Unlike the copy above, the pointer reaches the record's own list: removing the 40 percent
    // entry leaves the one at 30 days in front.
    condicao.GetPtrListaParcela()->Deletar(0);
    EXPECT_EQ(condicao.GetParcela(0).GetQtdDias(), 30u);
}

TEST(CQHDadosReg, CopiarParaOfEmptyListWritesZeroCountAndNull) {
    CQHDadosCondicaoPagto condicao;
    condicao.SetCodigo("AV");
    _REG_QH_CONDICAO_PAGAMENTOPS copia;
    // Fills the target with non-zero bytes, so a count or pointer that CopiarPara left unwritten
    // would be caught.
    std::memset(&copia, 0xFF, sizeof copia);
    condicao.CopiarPara(&copia);
    EXPECT_EQ(copia.QuantidadeParcela, 0u);
    EXPECT_EQ(copia.ListaParcela, nullptr);
    EXPECT_EQ(leiaute::LeTexto(copia.Codigo), "AV");
}

TEST(CQHDadosReg, CopiarDeTakesTheListOnlyFromANonNullArray) {
    CQHDadosCondicaoPagto condicao;
    condicao.AdicionaParcela(Parcela(100, 0));
    _REG_QH_CONDICAO_PAGAMENTOPS entrada{};
    // A count of 3 without an array must not be followed; the list ends up empty and the earlier
    // instalment is gone.
    entrada.QuantidadeParcela = 3;
    entrada.ListaParcela = nullptr;
    condicao.CopiarDe(&entrada);
    EXPECT_EQ(condicao.GetQuantidadeParcela(), 0);

    _REG_QH_CONDICAO_PAGAMENTO_PARCELASPS array[1]{};
    entrada.QuantidadeParcela = 0;
    entrada.ListaParcela = array;
    condicao.CopiarDe(&entrada);
    EXPECT_EQ(condicao.GetQuantidadeParcela(), 0);
    // The array pointer was the only non-zero field of the input, so an all-zero struct proves
    // that it was not kept.
    EXPECT_TRUE(TudoZero(condicao.GetDados()));
}

TEST(CQHDadosReg, FlattenAndRebuildRoundTripsANestedTree) {
    const CQHDadosTesteRaiz original = Arvore();
    _REG_TESTE_RAIZPS plana{};
    original.CopiarPara(&plana);

    // The object's own struct never holds counts or pointers.
    EXPECT_EQ(original.GetDados().QtdFilho, 0);
    EXPECT_EQ(original.GetDados().ListaFilho, nullptr);
    // The assertions stop the test before a wrong count or null pointer is used for indexing
    // below.
    ASSERT_EQ(plana.QtdFilho, 2);
    ASSERT_NE(plana.ListaFilho, nullptr);
    EXPECT_EQ(plana.Depois, 0xA1B2C3D4u);
    EXPECT_EQ(plana.ListaFilho[1].Numero, 2u);
    ASSERT_EQ(plana.ListaFilho[1].QtdNeto, 3);
    EXPECT_EQ(plana.ListaFilho[1].ListaNeto[2].QtdDias, 60u);

    CQHDadosTesteRaiz reconstruida;
    // Leaves old data in the target, which CopiarDe has to replace.
    reconstruida.SetCodigo(5);
    reconstruida.CopiarDe(&plana);
    EXPECT_TRUE(reconstruida == original);
    EXPECT_EQ(reconstruida.GetDados().ListaFilho, nullptr);
    EXPECT_EQ(reconstruida.GetRefFilho(0).GetDados().ListaNeto, nullptr);

    _REG_TESTE_RAIZPS outra{};
    reconstruida.CopiarPara(&outra);
    ASSERT_EQ(outra.QtdFilho, plana.QtdFilho);
    EXPECT_NE(outra.ListaFilho, plana.ListaFilho);  // new allocations
    for (int f = 0; f < plana.QtdFilho; ++f) {
        const auto& a = plana.ListaFilho[f];
        const auto& b = outra.ListaFilho[f];
        // Children are compared by field because their ListaNeto pointers differ; the instalments
        // below can be compared as bytes.
        EXPECT_EQ(a.Numero, b.Numero);
        ASSERT_EQ(a.QtdNeto, b.QtdNeto);
        EXPECT_NE(a.ListaNeto, b.ListaNeto);
        EXPECT_EQ(std::memcmp(a.ListaNeto, b.ListaNeto, a.QtdNeto * sizeof(*a.ListaNeto)), 0);
    }

    // The two copies share no arrays, so each needs its own release, which also resets the count
    // and pointer.
    CQHDadosTesteRaiz::LiberaCopia(plana);
    CQHDadosTesteRaiz::LiberaCopia(outra);
    EXPECT_EQ(plana.ListaFilho, nullptr);
    EXPECT_EQ(plana.QtdFilho, 0);
}

TEST(CQHDadosReg, RecordsReportTheRootRuntimeClass) {
    CQHDadosCondicaoPagto condicao;
    EXPECT_STREQ(condicao.GetRuntimeClass()->m_lpszClassName, "TZVBaseObject");
    EXPECT_EQ(condicao.GetRuntimeClass()->m_wSchema, 0xFFFF);
    EXPECT_STREQ(TZVBaseParaDados::GetThisClass()->m_pBaseClass->m_lpszClassName, "TZVBaseObject");
}

class CQHDadosTesteVazio : public CQHDadosReg<void> {};
class CQHDadosTesteOutroVazio : public CQHDadosReg<void> {};

TEST(CQHDadosReg, VoidRecordsAreEqualToAnyVoidRecord) {
    CQHDadosTesteVazio a;
    CQHDadosTesteOutroVazio b;
    CQHDadosCondicaoPagto c;
    // Equality on void records only checks that the other side derives from CQHDadosReg<void>; the
    // two classes need not match. A record over a struct fails that cast.
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
}

// An ERP-side wrapper as the integration builds them: hooks for clear and copy.
class CQHVQTeste : public TZVBaseParaDados {
public:
    // Gives valor its first value; inside a constructor the call resolves to this class's own
    // hook.
    CQHVQTeste() { OnLimpar(); }
    CQHVQTeste(const CQHVQTeste& origem) : TZVBaseParaDados(origem) {
        OnLimpar();
        // The hook has to be called here because a base constructor cannot reach an override of
        // this class.
        OnCopiar(&origem);
    }
    CQHVQTeste& operator=(const CQHVQTeste&) = default;
    ~CQHVQTeste() override { OnLimpar(); }
    int valor;

protected:
    void OnLimpar() override { valor = 0; }
    void OnCopiar(const TZVBaseParaDados* origem) override {
        // A source of another class fails the cast and leaves valor unchanged.
        if (auto* o = dynamic_cast<const CQHVQTeste*>(origem)) valor = o->valor;
    }
};

TEST(TZVBaseParaDados, AssignmentClearsThenCopiesThroughTheHooks) {
    CQHVQTeste a, b;
    a.valor = 5;
    b.valor = 9;
    b = a;
    EXPECT_EQ(b.valor, 5);
    CQHVQTeste c(a);
    EXPECT_EQ(c.valor, 5);
    T_Lista<CQHVQTeste> lista;
    lista.Adiciona(a);
    // The list returns an element with the value of a, so adding has to carry valor along.
    EXPECT_EQ(lista.Get(0).valor, 5);
    EXPECT_STREQ(a.GetRuntimeClass()->m_lpszClassName, "TZVBaseParaDados");
}

}  // namespace
