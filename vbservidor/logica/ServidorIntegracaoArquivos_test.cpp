// Tax files through the ERP stand-in and the ERP's own requests.
#include "vbservidor/logica/ServidorIntegracao.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/base/FuncoesData.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbnucleo/servidor/StatusServidor.h"
#include "vbservidor/logica/IntegracaoTeste.h"

namespace {

// The local form of the day; requests made as the ERP would make them use CalculaDataCompacta(26,
// 10, 12), the same day as a day number.
constexpr uint32_t kDia = 20261210;

// A file that cannot be opened comes back as an empty string, so the failure shows up in the
// checks on the contents.
std::string LeArquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Gives the tests one day of sales whose coupon numbers tell the origins apart, so that a number
// found in a file or list shows which origin got through.
class CServidorIntegracaoArquivos : public IntegracaoTeste {
protected:
    // Coupons of every origin and the map of the day; the ERP takes nothing
    // at the store, so no hand-over changes them.
    void Movimento() {
        // The replies must be in place before the first coupon is stored, since storing already
        // asks the ERP. They are deleted at the end so that they do not outlast the preparation.
        Responde('C', 1, "NULL, NULL, NULL, NULL", "NULL");
        Responde('M', 1, "NULL, NULL, NULL, NULL", "NULL");
        const uint32_t ecf = Emissor(), filial = Filial();
        const uint8_t origens[] = {CQHDadosCupom::kOrigemCaixa, CQHDadosCupom::kOrigemTelaRVM,
                                   CQHDadosCupom::kOrigemTelaCupom, CQHDadosCupom::kOrigemDAV,
                                   CQHDadosCupom::kOrigemPV};
        const uint32_t produto = Produto();
        uint32_t coo = 400;
        // The number is raised before use, so the origins get 401 to 405 in the order of the
        // array: 402 and 403 are the screen sales, 401, 404 and 405 the others.
        for (uint8_t origem : origens) GravaCupom(Cupom(++coo, ecf, filial, kDia, origem, produto));
        CQHDadosMapaResumo mapa;
        mapa.SetPonteiroECF(ecf);
        mapa.SetPonteiroFilial(filial);
        mapa.SetDataMovimentacao(kDia);
        mapa.SetDataEmissao(kDia);
        mapa.SetCRZ(88);
        uint64_t chave = 0;
        // An ASSERT ends only this helper, not the test that called it, and needs a function
        // returning void.
        ASSERT_GE(fachada_.GravaMapaResumo(0, &mapa, &chave), 0);
        SqlExecuta("DELETE FROM respostas_integracao");
    }
    // The ERP names a branch by its own code, so its requests cannot use the local position that
    // Filial gives. The read is checked with EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    uint32_t CodigoFilial() {
        CQHDadosFilial filial;
        EXPECT_GE(fachada_.LeFilial(Filial(), &filial), 0);
        return filial.GetPonteiroVelmoFilial();
    }
};

TEST_F(CServidorIntegracaoArquivos, Convenio5795SendsOnlyScreenSalesAsLooseCoupons) {
    Movimento();
    _REG_QH_PARAMETROS_CONVENIO_5795PS p{};
    p.DataInicial = p.DataFinal = kDia;
    p.PonteiroFilial = Filial();
    // The three codes are written next to each other in the header, 3, 3 and 1, which is the 331
    // looked for below.
    p.CodigoEstrutura = 3;
    p.CodigoNatureza = 3;
    p.CodigoFinalidade = 1;
    std::string nome;
    ASSERT_GE(fachada_.GerarArquivoConvenio5795(&p, &nome, false), 0)
        << fachada_.GetUltimoErro()->GetHr();
    EXPECT_EQ(Sql("SELECT tipo FROM arquivos_gerados"), "CONVENIO5795");
    const std::string texto = LeArquivo(nome);
    // The ERP's file: the header of the parameters, the map's Z with the
    // items of its coupons, and only the screen sales as loose documents.
    EXPECT_EQ(texto.substr(123, 3), "331") << texto;
    // The leading line break ties the match to the start of a record, so the same digits inside
    // another one do not count.
    EXPECT_NE(texto.find("\r\n60M20261210"), std::string::npos) << texto;
    // Coupon 401 is searched as 2D000401001: the number filled up to six digits and followed by
    // 001.
    const auto item = [&texto](uint32_t coo) {
        return texto.find("2D000" + std::to_string(coo) + "001") != std::string::npos;
    };
    EXPECT_TRUE(item(401) && item(404) && item(405)) << "the map's coupons: " << texto;
    EXPECT_FALSE(item(402) || item(403)) << texto;
    // A loose document carries its number twice, so 402 is searched as 000402000402 after the
    // prefix. That keeps it apart from the item records above.
    const auto avulso = [&texto](uint32_t coo) {
        const std::string n = "000" + std::to_string(coo);
        return texto.find("02D    " + n + n) != std::string::npos;
    };
    EXPECT_TRUE(avulso(402) && avulso(403)) << "the screen sales: " << texto;
    EXPECT_FALSE(avulso(401) || avulso(404) || avulso(405)) << "inside the map only";
}

// The ERP stand-in keeps no books to write an EFD from: it refuses with its
// own reason and records no file; a branch without code fails before it.
TEST_F(CServidorIntegracaoArquivos, Cotepe0908IsRefusedByTheErpAndABranchWithoutCodeFails) {
    // With maps in the base the request gets as far as the ERP, so the refusal is the ERP's own
    // and not due to missing data.
    Movimento();
    _REG_QH_PARAMETROS_COTEPE_0908PS p{};
    p.DataInicial = p.DataFinal = kDia;
    p.PonteiroFilial = Filial();
    p.Perfil = 1;
    p.Finalidade = 0;
    std::string nome;
    EXPECT_LT(fachada_.GerarArquivoCotepe0908(&p, &nome, false), 0);
    EXPECT_TRUE(nome.empty());
    // The ERP's code arrives unchanged, which shows that the binding's error is the one handed up.
    EXPECT_EQ(fachada_.GetUltimoErro()->GetCodigoErro(), 91026u);
    // No branch was stored at this position, so the translation to an ERP code fails and the ERP
    // is not asked.
    p.PonteiroFilial = 77;
    EXPECT_EQ(fachada_.GerarArquivoCotepe0908(&p, &nome, false), E_FAIL);
    EXPECT_TRUE(nome.empty());
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM arquivos_gerados"), "0");
}

TEST_F(CServidorIntegracaoArquivos, ErpRequestsByKind) {
    // The branch's start of operation, kept in its master settings.
    {
        // The block ends this server before its file is changed directly below.
        CServidorMestre mestre;
        ASSERT_EQ(mestre.Inicializa(kEmpresa, 1, 1), 0);
        CQHDadosMestreFilial dados;
        dados.SetPonteiroFilial(Filial());
        _REG_QH_MESTRE_FILIALPS ps{};
        dados.CopiarPara(&ps);
        ASSERT_EQ(mestre.GravaMestreFilial(Filial(), ps), 0);
        CQHDadosMestreFilial::LiberaCopia(ps);
    }
    // The date comes from the printers' control log; set here on the record itself.
    std::string bytes = LeArquivo(Dados("QHMESFIL.DAT"));
    bool achou = false;
    // Starts one record in, because the first slot of the file is not a branch record, and stops
    // before an incomplete last one.
    for (std::size_t p = sizeof(REG_QH_MESTRE_FILIAL); p + sizeof(REG_QH_MESTRE_FILIAL) <= bytes.size();
         p += sizeof(REG_QH_MESTRE_FILIAL)) {
        REG_QH_MESTRE_FILIAL reg;
        std::memcpy(&reg, bytes.data() + p, sizeof reg);
        if (reg.PonteiroFilial != Filial()) continue;
        reg.DataInicioOperacaoECF = 20150703;
        // The record carries its own MD5, which has to be computed again after the date is
        // changed.
        CQHGeradorMD5().GravaMD5Registro(sizeof reg, &reg);
        std::memcpy(bytes.data() + p, &reg, sizeof reg);
        achou = true;
    }
    ASSERT_TRUE(achou);
    // Written back before the integration server is created, so that it finds the changed date.
    std::ofstream(Dados("QHMESFIL.DAT"), std::ios::binary) << bytes;
    auto s = Integracao();
    REG_VQ_GERADOR_ARQUIVO_PARAMETROS pedido{};
    REG_VQ_GERADOR_ARQUIVO_NOME_GERADO nome{};
    pedido.Codigo = (999u << 16) | CodigoFilial();
    ASSERT_EQ(s->GeradorArquivo(pedido, &nome), 0);
    EXPECT_STREQ(nome.Nome, "03/07/2015");

    pedido.Codigo = (3u << 16) | CodigoFilial();
    // Filled with a visible character, since a zeroed buffer could not show whether the refused
    // request wrote to it.
    std::memset(nome.Nome, 'x', sizeof nome.Nome);
    EXPECT_EQ(s->GeradorArquivo(pedido, &nome), E_INVALIDARG);
    EXPECT_EQ(nome.Nome[0], 'x') << "nothing touched";
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM arquivos_gerados"), "0");

    // Sintegra through the ERP's own request: day numbers in, a file out.
    const uint32_t dia = CalculaDataCompacta(26, 10, 12);
    pedido.DataInicial = pedido.DataFinal = dia;
    pedido.Codigo = (2u << 16) | CodigoFilial();
    pedido.Opcao1 = 3;
    pedido.Opcao2 = 1;
    ASSERT_EQ(s->GeradorArquivo(pedido, &nome), 0);
    // From position 107 come two dates of eight digits and the three codes, 19 characters in all;
    // the codes therefore start at 107 + 16 = 123, where the test above reads them. The first 3 is
    // the fixed structure code, the other two are the options.
    EXPECT_EQ(LeArquivo(nome.Nome).substr(107, 19), "2026121020261210331");
    EXPECT_EQ(Sql("SELECT tipo FROM arquivos_gerados"), "CONVENIO5795");

    // Never initialised: the same request that has just succeeded must now be refused.
    CServidorIntegracao fora;
    EXPECT_EQ(fora.GeradorArquivo(pedido, &nome), QH_E_NAO_INICIALIZADO);
}

TEST_F(CServidorIntegracaoArquivos, ErpCouponFilterIsTranslated) {
    Movimento();
    auto s = Integracao();
    CQHDadosEmissorECF ecf;
    ASSERT_GE(fachada_.LeEmissorECF(Emissor(), &ecf, 0xFF), 0);
    const uint32_t dia = CalculaDataCompacta(26, 10, 12);

    REG_VQ_FILTRO_CUPOM filtro{};
    filtro.DataEmissaoInicial = filtro.DataEmissaoFinal = dia;
    REG_VQ_LISTA_PONTEIROS_CUPOM_FISCAL todos{};
    ASSERT_EQ(s->BuscaPonteirosCupomFiscal(filtro, &todos), 0) << "every code 0: no filter";
    ASSERT_EQ(todos.Quantidade, 5u);
    EXPECT_EQ(todos.Ponteiros[0].DataPosicao, dia);

    // ERP codes for printer and branch together with a coupon number: the result is right only if
    // both codes are translated to the local positions stored with the coupon.
    filtro.CodigoECF = ecf.GetPonteiroVelmoECF();
    filtro.CodigoFilial = CodigoFilial();
    filtro.NumeroCOOInicial = filtro.NumeroCOOFinal = 403;
    REG_VQ_LISTA_PONTEIROS_CUPOM_FISCAL um{};
    ASSERT_EQ(s->BuscaPonteirosCupomFiscal(filtro, &um), 0);
    ASSERT_EQ(um.Quantidade, 1u);

    // Left uninitialised on purpose of the call's contract, which zeroes the array before filling
    // it.
    REG_VQ_CUPOM_V03 cupom;
    ASSERT_EQ(s->LePonteirosCupomFiscal(1, um.Ponteiros, &cupom, 0x47FF), 0);
    EXPECT_EQ(cupom.NumeroCOO, 403u);
    EXPECT_EQ(cupom.TipoOrigem, CQHDadosCupom::kOrigemTelaCupom);
    // The printer's code has gone from ERP to local position for the search and back again in the
    // converted coupon.
    EXPECT_EQ(cupom.PonteiroVelmoECF, ecf.GetPonteiroVelmoECF());
    // Frees what the coupon points to; the two position lists are plain arrays and need only
    // delete[].
    CServidorIntegracao::Libera(&cupom);
    delete[] todos.Ponteiros;
    delete[] um.Ponteiros;
}

}  // namespace
