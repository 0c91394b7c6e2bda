/*
 * Exercises what the server gives back about stored pre-sales and DAVs: filtered searches, reads
 * by key, situation changes, coupon ties, the billing take, substitution chains and held-back
 * quantities. The fixture tests save documents through the server, then question it and compare
 * the answers with the input or with records read straight from the month files. Positions count
 * from 1 in order of saving, so expected keys are computed from a position. Some tests edit the
 * files between calls to reach states such as an excluded document or a looped chain.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/servidor/ServidorPVDAV.h"
#include "vbnucleo/servidor/ServidorPVDAVTeste.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// Owns the list a search fills, so the array is freed on every way out. Chaves copies the keys,
// which lets the result outlive this object.
struct ListaChaves {
    ~ListaChaves() { LiberaLista(&lista); }
    _REG_QH_LISTA_CHAVE_COMPOSTAPS lista{};
    std::vector<uint64_t> Chaves() const {
        // A search without hits can leave the array null, and that case becomes an empty vector.
        return lista.Lista == nullptr
                   ? std::vector<uint64_t>{}
                   : std::vector<uint64_t>(lista.Lista, lista.Lista + lista.Quantidade);
    }
};

// Adds direct edits of stored headers and a search that returns plain keys, so a case can state
// its result as positions and turn them into keys with K.
class CServidorPVDAVLeitura : public PVDAVTeste {
protected:
    // Rewrites a stored header through a change of its fields.
    template <class F>
    void AlteraCabecalho(uint32_t posicao, F altera) {
        REG_QH_PVDAV reg = CabecalhoPV(posicao);
        altera(reg);
        // The digest is renewed after the change, so the edited header still matches its own
        // checksum and the server meets the changed field, not a damaged record.
        CQHGeradorMD5().GravaMD5Registro(sizeof reg, &reg);
        std::string bytes = Le(ArquivoMes("QHPV"));
        // Records have a fixed size, so position 5 starts at byte 5 * sizeof reg. Replacing equal
        // lengths keeps the later records in place.
        bytes.replace(posicao * sizeof reg, sizeof reg, reinterpret_cast<const char*>(&reg),
                      sizeof reg);
        Grava(ArquivoMes("QHPV"), bytes);
    }
    std::vector<uint64_t> Busca(CServidorPVDAV& servidor, const _REG_QH_FILTRO_PVDAVPS& filtro) {
        ListaChaves lista;
        EXPECT_EQ(servidor.BuscaPonteiros(filtro, &lista.lista), 0);
        return lista.Chaves();
    }
    // The widest filter: 7 sets the type bits 1, 2 and 4, and the other fields stay zero, which
    // puts no limit on the search.
    static _REG_QH_FILTRO_PVDAVPS Todos() {
        _REG_QH_FILTRO_PVDAVPS f{};
        f.TiposPVDAV = 7;
        return f;
    }
    uint64_t K(uint32_t posicao) const { return CServidorPVDAV::ChavePVDAV(kMes, posicao); }
};

}  // namespace

TEST_F(CServidorPVDAVLeitura, SearchFilter) {
    auto servidor = ServidorPV();
    GravaPV(*servidor, Documento(CQHDadosPVDAV::kTipoPV));      // 1
    GravaPV(*servidor, Documento(CQHDadosPVDAV::kTipoDAV, 2));  // 2
    CQHDadosPVDAV os = Documento(CQHDadosPVDAV::kTipoDAVOS);    // 3
    // The generator cases below match these three fields; documents 1 and 2 leave them unset.
    os.SetPonteiroQuemGerou(77);
    os.SetMesAnoQuemGerou(202611);
    os.SetModuloQuemGerou(5);
    GravaPV(*servidor, os);
    GravaPV(*servidor, Documento(CQHDadosPVDAV::kTipoDAV, 3));  // 4: branch not in the company
    GravaPV(*servidor, Documento(CQHDadosPVDAV::kTipoDAV));     // 5: excluded
    // The flag is set straight in the file: document 5 keeps its record and key but must drop out
    // of the searches.
    AlteraCabecalho(5, [](REG_QH_PVDAV& r) { r.Excluido = 1; });
    // Setting 0x08 also clears the pending bit, so document 2 goes from 0x01 to 0x08. The pending
    // and not closed cases rely on it.
    ASSERT_EQ(servidor->AlteraSituacao(K(2), 0x08, 1), 0);
    // A new instance answers the searches, so they do not lean on the state of the one that did
    // the saving.
    servidor = ServidorPV();

    struct Caso {
        const char* nome;
        void (*ajusta)(_REG_QH_FILTRO_PVDAVPS&);
        std::vector<uint32_t> posicoes;
    } casos[] = {
        {"nothing", [](_REG_QH_FILTRO_PVDAVPS& f) { f.TiposPVDAV = 0; }, {}},
        {"all", [](_REG_QH_FILTRO_PVDAVPS&) {}, {1, 2, 3}},
        {"DAVs", [](_REG_QH_FILTRO_PVDAVPS& f) { f.TiposPVDAV = 2; }, {2}},
        {"from key 2",
         [](_REG_QH_FILTRO_PVDAVPS& f) {
             // Key bounds are inclusive: document 2 is found both here and in the next case, where
             // its key is the upper bound.
             f.ChaveCompostaInicial = CServidorPVDAV::ChavePVDAV(202612, 2);
         },
         {2, 3}},
        {"to key 2",
         [](_REG_QH_FILTRO_PVDAVPS& f) {
             f.ChaveCompostaFinal = CServidorPVDAV::ChavePVDAV(202612, 2);
         },
         {1, 2}},
        {"generator",
         [](_REG_QH_FILTRO_PVDAVPS& f) {
             // The three generator fields are compared together. In the next case only the pointer
             // 77 is set, so month and module are 0 and document 3, which holds 202611 and 5, no
             // longer matches.
             f.PonteiroQuemGerou = 77;
             f.MesAnoQuemGerou = 202611;
             f.ModuloQuemGerou = 5;
         },
         {3}},
        {"generator part", [](_REG_QH_FILTRO_PVDAVPS& f) { f.PonteiroQuemGerou = 77; }, {}},
        {"pending", [](_REG_QH_FILTRO_PVDAVPS& f) { f.SituacaoIncluida = 1; }, {1, 3}},
        {"not closed", [](_REG_QH_FILTRO_PVDAVPS& f) { f.SituacaoExcluida = 0x78; }, {1, 3}},
        {"branch 2", [](_REG_QH_FILTRO_PVDAVPS& f) { f.PonteiroFilial = 2; }, {2}},
        {"plate in other case",
         [](_REG_QH_FILTRO_PVDAVPS& f) { std::memcpy(f.Placa, "abc1d23", 7); },
         {1, 2, 3}},
        {"other plate", [](_REG_QH_FILTRO_PVDAVPS& f) { std::memcpy(f.Placa, "XYZ", 3); }, {1, 2}},
        {"repair kind", [](_REG_QH_FILTRO_PVDAVPS& f) { f.TiposItemConserto = 2; }, {1, 2}},
        {"saved today",
         [](_REG_QH_FILTRO_PVDAVPS& f) {
             // Documents carry the fake clock's date, so one day as both bounds finds them. The
             // last case ends a day earlier, sets no start and finds nothing.
             f.DataInicialGravacao = 20261214;
             f.DataFinalGravacao = 20261214;
         },
         {1, 2, 3}},
        {"saved before", [](_REG_QH_FILTRO_PVDAVPS& f) { f.DataFinalGravacao = 20261213; }, {}},
    };
    // The plate and repair kind filters bear on documents with service order data. Documents 1 and
    // 2 have none and pass even with plate XYZ, while document 3, with plate ABC1D23 and kind 4,
    // is dropped. The mask 0x78 contains 0x08 and so removes document 2.
    for (const Caso& c : casos) {
        _REG_QH_FILTRO_PVDAVPS f = Todos();
        c.ajusta(f);
        std::vector<uint64_t> esperado;
        for (uint32_t p : c.posicoes) esperado.push_back(K(p));
        EXPECT_EQ(Busca(*servidor, f), esperado) << c.nome;
    }
    // An excluded document is still read by key.
    _REG_QH_PVDAVPS lido{};
    const uint64_t chave = K(5);
    ASSERT_EQ(servidor->LePonteiros(1, &chave, &lido, 0), 0);
    EXPECT_EQ(lido.ChaveCompostaPVDAV, chave);
}

TEST_F(CServidorPVDAVLeitura, NoSearchBefore2012) {
    auto servidor = ServidorPV();
    GravaPV(*servidor, Documento());
    // The document is already stored under the December 2026 clock and the filter sets no bounds,
    // so the empty result comes from the clock alone. The search still returns 0.
    relogio_.DefineAgora({2011, 6, 1, 10, 0, 0});
    EXPECT_TRUE(Busca(*servidor, Todos()).empty());
}

TEST_F(CServidorPVDAVLeitura, ReadsTheWholeDocumentBack) {
    // The document gets a child of each kind checked below: a composition line with its own lot,
    // an item lot, an instalment, service order data and a log entry.
    auto servidor = ServidorPV();
    CQHDadosPVDAV documento = Documento(CQHDadosPVDAV::kTipoDAVOS);
    documento.SetMensagem("mensagem");
    documento.SetTitulo("titulo");
    CQHDadosPVDAVItem kit = ItemPV(30, 'P', 10000);
    CQHDadosPVDAVItemComposicao linha;
    linha.SetPonteiroProdutoServicoChave(31);
    linha.SetQuantidade(Moeda(20000));
    CQHDadosPVDAVItemLote loteLinha;
    loteLinha.SetPonteiroLoteES(8);
    linha.AdicionaLote(loteLinha);
    kit.AdicionaComposicao(linha);
    CQHDadosPVDAVItemLote lote;
    lote.SetPIUnitario(Moeda(1234));
    lote.SetPonteiroVelmoControleFCI(66);
    lote.SetTipoProducao(2);
    lote.SetConteudoImportado(3);
    kit.AdicionaLote(lote);
    kit.SetComplemento("cor azul");
    documento.AdicionaItem(kit);
    CQHDadosPVDAVParcela parcela;
    parcela.SetVlrParcela(Moeda(750000));
    parcela.SetDataVencimento(20270114);
    parcela.SetNroParcela(1);
    documento.AdicionaParcela(parcela);
    CQHDadosPVDAVLog log;
    log.SetPonteiroUsuario(kUsuario);
    log.SetTipoAlteracao(2);
    documento.AdicionaLog(log);
    const uint64_t chave = GravaPV(*servidor, documento);

    // The lot lies on disk in its own order.
    const auto loteDisco = Le<REG_QH_PVDAV_ITEM_LOTE>(ArquivoMes("QHPL"), 2);
    // Record 2 is the lot of the kit itself, known by its 66; the lot of the composition line was
    // written ahead of it.
    EXPECT_EQ(loteDisco.PonteiroVelmoControleFCI, 66u);
    EXPECT_EQ(loteDisco.ConteudoImportado, 3);
    EXPECT_EQ(loteDisco.TipoProducao, 2);

    const uint64_t chaves[2] = {0, chave};
    _REG_QH_PVDAVPS lidos[2]{};
    // The stored document has number 1, so 99 shows up a write to the slot of key 0.
    lidos[0].NumeroSequencial = 99;
    ASSERT_EQ(servidor->LePonteiros(2, chaves, lidos, CServidorPVDAV::kLeTudo), 0);
    EXPECT_EQ(lidos[0].NumeroSequencial, 99);  // key 0: left as it came
    CQHDadosPVDAV lido;
    // CopiarDe has to take deep copies, since the arrays of lidos[1] are freed on the next line
    // and lido is examined afterwards.
    lido.CopiarDe(&lidos[1]);
    CQHDadosPVDAV::LiberaCopia(lidos[1]);

    EXPECT_EQ(lido.GetChaveCompostaPVDAV(), chave);
    EXPECT_EQ(lido.GetMensagem(), "mensagem");
    EXPECT_EQ(lido.GetTitulo(), "titulo");
    // Documento brings two products, so the kit is the third item, at index 2.
    ASSERT_EQ(lido.GetQuantidadeItem(), 3);
    const CQHDadosPVDAVItem& item = lido.GetRefItem(2);
    EXPECT_EQ(item.GetComplemento(), "cor azul");
    // ItemPV left the situation at 0; saving turned it into 1.
    EXPECT_EQ(item.GetSituacaoItem(), 1);
    ASSERT_EQ(item.GetQuantidadeLote(), 1);
    EXPECT_EQ(item.GetRefLote(0).GetPonteiroVelmoControleFCI(), 66u);
    EXPECT_EQ(item.GetRefLote(0).GetConteudoImportado(), 3);
    EXPECT_EQ(item.GetRefLote(0).GetPIUnitario().int64, 1234);
    ASSERT_EQ(item.GetQuantidadeComposicao(), 1);
    EXPECT_EQ(item.GetRefComposicao(0).GetPonteiroProdutoServicoChave(), 31u);
    ASSERT_EQ(lido.GetQuantidadeParcela(), 1);
    EXPECT_EQ(lido.GetRefParcela(0).GetDataVencimento(), 20270114u);
    ASSERT_EQ(lido.GetQuantidadeInfoOS(), 1);
    EXPECT_EQ(lido.GetRefInfoOS(0).GetPlaca(), "ABC1D23");
    ASSERT_EQ(lido.GetQuantidadeLog(), 1);
    EXPECT_EQ(lido.GetRefLog(0).GetTipoAlteracao(), 2);

    // Only what the flags ask for.
    _REG_QH_PVDAVPS cabecalho{};
    // With flags 0 the header fields arrive and the lists and texts stay null, so there is nothing
    // to free.
    ASSERT_EQ(servidor->LePonteiros(1, &chave, &cabecalho, 0), 0);
    EXPECT_EQ(cabecalho.ListaItem, nullptr);
    EXPECT_EQ(cabecalho.Mensagem, nullptr);
    EXPECT_EQ(cabecalho.NumeroSequencial, 1);
}

TEST_F(CServidorPVDAVLeitura, MissingMonthAndServiceOrderWithoutData) {
    auto servidor = ServidorPV();
    const uint64_t os = GravaPV(*servidor, Documento(CQHDadosPVDAV::kTipoDAVOS));
    // Cuts the link to the service order data and leaves the header valid. A read that asks for
    // that data must then fail, while the search at the end still finds the document.
    AlteraCabecalho(1, [](REG_QH_PVDAV& r) { r.PonteiroInfoOS = 0; });
    _REG_QH_PVDAVPS lido{};
    const uint64_t ausente = CServidorPVDAV::ChavePVDAV(201507, 1);
    // A month without files counts as not found, not as an error: the call returns 0, the output
    // keeps key 0 and the read creates no file.
    EXPECT_EQ(servidor->LePonteiros(1, &ausente, &lido, CServidorPVDAV::kLeTudo), 0);
    EXPECT_EQ(lido.ChaveCompostaPVDAV, 0u);
    EXPECT_FALSE(Existe(ArquivoMes("QHPV", 201507)));
    EXPECT_EQ(servidor->LePonteiros(1, &os, &lido, CServidorPVDAV::kLeInfoOS),
              QH_E_REGISTRO_INVALIDO);
    EXPECT_EQ(Busca(*servidor, Todos()), std::vector<uint64_t>{os});
}

TEST(CServidorPVDAV, AtualizaSituacao) {
    // Setting a bit clears pending: 0x01 with 0x02 set gives 0x02. Clearing the last bit brings
    // pending back: 0x02 with 0x02 cleared gives 0x01. A mask of 0 changes nothing, and other bits
    // are kept, so 0x02 with 0x08 set gives 0x0A.
    struct Caso {
        uint8_t situacao, bits, valor, esperado;
    } casos[] = {
        {0x01, 0x02, 1, 0x02}, {0x02, 0x02, 0, 0x01}, {0x01, 0x00, 1, 0x01},
        {0x06, 0x00, 0, 0x06}, {0x02, 0x08, 1, 0x0A}, {0x0A, 0x08, 0, 0x02},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CServidorPVDAV::AtualizaSituacao(c.situacao, c.bits, c.valor), c.esperado);
    }
}

TEST_F(CServidorPVDAVLeitura, SituationChangeAndCouponRelation) {
    auto servidor = ServidorPV();
    const uint64_t a = GravaPV(*servidor, Documento(CQHDadosPVDAV::kTipoDAV));
    const uint64_t b = GravaPV(*servidor, Documento(CQHDadosPVDAV::kTipoDAV));
    EXPECT_EQ(servidor->AlteraSituacao(a, 0x02, 1), 0);
    EXPECT_EQ(CabecalhoPV(1).Situacao, 0x02);
    // Unlike a read, a change needs an existing record: a month without files and position 0 are
    // both refused.
    EXPECT_EQ(servidor->AlteraSituacao(CServidorPVDAV::ChavePVDAV(201507, 1), 2, 1),
              QH_E_REGISTRO_INVALIDO);
    EXPECT_EQ(servidor->AlteraSituacao(CServidorPVDAV::ChavePVDAV(kMes, 0), 2, 1),
              QH_E_REGISTRO_INVALIDO);

    _REG_QH_PVDAV_RELACAO_CUPOMPS relacao{};
    relacao.ChaveCompostaPVDAV = a;
    relacao.PonteiroCupom = 5;
    relacao.DataEmissaoCupom = 20261214;
    relacao.NumeroCOOCNF = 512;
    // The tie also changes the situation in the same call: document 1 stands at 0x02 and ends at
    // 0x0A.
    relacao.FlagAlteracaoSituacao = 0x08;
    relacao.ValorAlteracaoSituacao = 1;
    EXPECT_EQ(servidor->RelacionaCupom(relacao), 0);
    relacao.ChaveCompostaPVDAV = b;
    // With NumeroCOOCNF at 0 the tie goes to the CF fields, and the CNF number of document 2 stays
    // 0.
    relacao.NumeroCOOCNF = 0;
    relacao.NumeroCOOCF = 700;
    EXPECT_EQ(servidor->RelacionaCupom(relacao), 0);
    const REG_QH_PVDAV ra = CabecalhoPV(1), rb = CabecalhoPV(2);
    EXPECT_EQ(ra.NumeroCOOCNF, 512u);
    EXPECT_EQ(ra.PonteiroCNF, 5u);
    EXPECT_EQ(ra.DataEmissaoCNF, 20261214u);
    EXPECT_EQ(ra.PonteiroCF, 0u);
    EXPECT_EQ(ra.Situacao, 0x0A);
    EXPECT_EQ(rb.NumeroCOOCF, 700u);
    EXPECT_EQ(rb.PonteiroCF, 5u);
    EXPECT_EQ(rb.DataEmissaoCF, 20261214u);
    EXPECT_EQ(rb.NumeroCOOCNF, 0u);
    CQHGeradorMD5 md5;
    // The header must carry a valid digest after the server has rewritten it.
    EXPECT_TRUE(md5.VerificaMD5Registro(&rb, sizeof rb));
}

TEST_F(CServidorPVDAVLeitura, ABillingTakeMarksTheDocumentOnce) {
    auto servidor = ServidorPV();
    CQHDadosPVDAV documento = Documento(CQHDadosPVDAV::kTipoDAV);
    documento.SetMensagem("leva");
    const uint64_t chave = GravaPV(*servidor, documento);
    _REG_QH_PVDAVPS lido{};
    // This flag both reads the document and writes its header: in the file the pending bit 0x01
    // gives way to 0x08.
    ASSERT_EQ(servidor->LePonteiros(1, &chave, &lido, CServidorPVDAV::kLeFaturamento), 0);
    EXPECT_EQ(lido.Situacao, 1);  // as it was before the take
    EXPECT_EQ(lido.QuantidadeItem, 2u);
    EXPECT_STREQ(lido.Mensagem, "leva");
    CQHDadosPVDAV::LiberaCopia(lido);
    EXPECT_EQ(CabecalhoPV(1).Situacao, 0x08);
    _REG_QH_PVDAVPS segundo{};
    // The 0x08 left by the first take makes the second fail without filling the item list, so
    // segundo needs no release.
    EXPECT_EQ(servidor->LePonteiros(1, &chave, &segundo, CServidorPVDAV::kLeFaturamento),
              QH_E_REGISTRO_INVALIDO);
    EXPECT_EQ(segundo.ListaItem, nullptr);
}

TEST_F(CServidorPVDAVLeitura, ChainOfSubstitutedServiceOrders) {
    auto servidor = ServidorPV();
    CQHDadosPVDAV os = Documento(CQHDadosPVDAV::kTipoDAVOS);
    const uint64_t a = GravaPV(*servidor, os);
    // The replacement repeats the stored items with situation 1, the value saving gave them, and
    // adds a new item at 0.
    for (int i = 0; i < os.GetQuantidadeItem(); ++i) os.GetRefItem(i).SetSituacaoItem(1);
    os.AdicionaItem(ItemPV(40, 'S', 10000));
    const uint64_t b = CServidorPVDAV::ChavePVDAV(kMes, 2);
    // Saving over key a returns a, while the replacement becomes a document of its own at position
    // 2. That is why b is computed and not taken from the result.
    EXPECT_EQ(GravaPV(*servidor, os, a), a);
    os.GetRefItem(2).SetSituacaoItem(1);
    os.AdicionaItem(ItemPV(41, 'S', 10000));
    EXPECT_EQ(GravaPV(*servidor, os, b), b);
    const uint64_t c = CServidorPVDAV::ChavePVDAV(kMes, 3);

    // Copies the numbers out before the server's list is freed.
    const auto lista = [&](uint64_t chave) {
        _REG_QH_LISTA_NUMEROS_SEQUENCIAIS l{};
        EXPECT_EQ(servidor->BuscaListaDAVsSubstituidos(chave, &l), 0);
        std::vector<int64_t> v(l.Lista, l.Lista + l.Quantidade);
        LiberaLista(&l);
        return v;
    };
    // The walk starts at the given document and goes back: 3 replaced 2, which replaced 1. Asked
    // for the first document, it yields that one alone.
    EXPECT_EQ(lista(c), (std::vector<int64_t>{3, 2, 1}));
    EXPECT_EQ(lista(a), (std::vector<int64_t>{1}));
    // Damaged: A names C, closing a loop; the walk ends at the first key seen.
    auto info = Le<REG_QH_PVDAV_INFOOS>(ArquivoMes("QHPO"), CabecalhoPV(1).PonteiroInfoOS);
    info.ChaveCompostaSubstituido = c;
    std::string bytes = Le(ArquivoMes("QHPO"));
    bytes.replace(CabecalhoPV(1).PonteiroInfoOS * sizeof info, sizeof info,
                  reinterpret_cast<const char*>(&info), sizeof info);
    Grava(ArquivoMes("QHPO"), bytes);
    EXPECT_EQ(lista(c), (std::vector<int64_t>{3, 2, 1}));
}

TEST_F(CServidorPVDAVLeitura, QuantitiesHeldBackByPendingPreSales) {
    auto servidor = ServidorPV();
    CQHDadosPVDAV um = Documento();
    // Drops the two standard products, so the sums come from the items added here.
    um.RemoveTodosItem();
    um.AdicionaItem(ItemPV(11, 'P', 20000));
    GravaPV(*servidor, um);
    CQHDadosPVDAV dois = Documento();
    dois.RemoveTodosItem();
    dois.AdicionaItem(ItemPV(11, 'P', 30000));
    dois.AdicionaItem(ItemPV(12, 'P', 10000, 2));  // cancelled
    dois.AdicionaItem(ItemPV(50, 'S', 10000));
    CQHDadosPVDAVItem kit = ItemPV(30, 'P', 10000);
    CQHDadosPVDAVItemComposicao linha;
    linha.SetPonteiroProdutoServicoChave(31);
    // The kit counts through its composition: product 31 enters with 40000 as stored, product 30
    // not at all.
    linha.SetQuantidade(Moeda(40000));
    kit.AdicionaComposicao(linha);
    dois.AdicionaItem(kit);
    GravaPV(*servidor, dois);

    _REG_QH_FILTRO_PVDAVPS f{};
    f.TiposPVDAV = 1;
    f.SituacaoIncluida = 1;
    _REG_QH_LISTA_QUANT_PREBAIXADA_PVPS l{};
    ASSERT_EQ(servidor->BuscaQuantidadesPreBaixadas(f, &l), 0);
    // An ordered map makes the comparison independent of the order of the returned list.
    std::map<uint32_t, int64_t> q;
    for (uint32_t i = 0; i < l.Quantidade; ++i) {
        q[l.Lista[i].PonteiroProdutoServicoChave] = l.Lista[i].Quantidade.int64;
    }
    LiberaLista(&l);
    // Product 11 adds up over both documents, 20000 + 30000 = 50000. The cancelled product 12 and
    // the service 50 are absent.
    EXPECT_EQ(q, (std::map<uint32_t, int64_t>{{11, 50000}, {31, 40000}}));

    // No DAV was stored, so the call succeeds with a null list and nothing to free.
    f.TiposPVDAV = 2;
    ASSERT_EQ(servidor->BuscaQuantidadesPreBaixadas(f, &l), 0);
    EXPECT_EQ(l.Quantidade, 0u);
    EXPECT_EQ(l.Lista, nullptr);
}
