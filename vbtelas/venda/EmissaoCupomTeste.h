/*
 * Gives each test of the coupon engine a private, repeatable point of sale. SetUp redirects the
 * settings, seeds them, the back end and the printer, and leaves no engine running; a test then
 * calls Inicia and sells through motor. Results can be compared from three sides: the engine's
 * coupon in memory, the rows the back end stored and the printer's own files. The recovery file
 * links one engine to the next, so restart tests leave or write one and then start a new engine.
 * The setup steps are ordered, since opening the printer's day comes after the settings and
 * records it works with.
 */
#pragma once
// Fixture of the coupon engine tests: one temporary folder that is the
// settings store, the installation folder (recovery file, with the committed
// test salt) and the software printer's folder; the fake clock; the
// presenter fake; the test back end with a branch, the printer's records,
// products with tax entries, a price, payment forms and a condition; the
// printer's fiscal day opened. Motor() builds an engine over all of it.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>
#include <fstream>
#include <memory>
#include <string>

#include "plataforma/Registro.h"
#include "simuladores/ecf/ArmazemECF.h"
#include "simuladores/ecf/ConfiguracaoDriver.h"
#include "simuladores/ecf/ControleSimulador.h"
#include "test/support/AcessoVendaTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RelogioFalso.h"
#include "test/support/TelaEmissaoCupomFalsa.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosConfiguracoes.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/tef/QHGeradorXMLCupomFiscal.h"
#include "vbtelas/impressora/QHAcessoECF.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

// The engine with its inner steps reachable by the tests.
class CQHControleEmissaoCupomFiscalExposto : public CQHControleEmissaoCupomFiscal {
public:
    using CQHControleEmissaoCupomFiscal::ApresentarMensagemUsuario;
    using CQHControleEmissaoCupomFiscal::CarregarXML;
    using CQHControleEmissaoCupomFiscal::EsconderMensagemUsuario;
    using CQHControleEmissaoCupomFiscal::GravarXML;
    using CQHControleEmissaoCupomFiscal::RemoveXML;
    using CQHControleEmissaoCupomFiscal::VerificaIntegridadeItens;
    using CQHControleEmissaoCupomFiscal::VerificarParametrosAberturaNovoCupom;
    using CQHControleEmissaoCupomFiscal::EmitirDocumentosPendentes;
};

// Helpers that use ASSERT return void, because a fatal GoogleTest assertion can stand only in a
// void function; those that return a value use EXPECT and go on after a failure. Keep to this when
// adding helpers.
class EmissaoCupomTeste : public ::testing::Test {
protected:
    // This serial ties the parts together: it is written to the driver's settings, keys the
    // emitter and control records, selects the printer's storage and names the recovery file. A
    // different value in one place would split the set.
    static constexpr const char* kSerie = ConfiguracaoDriver::kSeriePadrao;
    static constexpr uint32_t kFilial = 1;
    static constexpr uint32_t kEmissor = 7;
    static constexpr uint32_t kProduto = 100;
    static constexpr uint32_t kServico = 200;
    static constexpr uint32_t kKit = 300;
    static constexpr uint32_t kUnidade = 1;
    static constexpr uint32_t kCondicao = 11;
    static constexpr uint32_t kTabela = 10;
    static constexpr uint32_t kUsuario = 1;

    void SetUp() override {
        // Comes before the first Registro write, so that the settings below go into the temporary
        // folder.
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        Relogio::Define(&relogio);
        Sal();
        Mensagens();
        // The same "ecf" folder is named by the member controle and by EstadoImpressora; the three
        // must agree, or the tests would inspect a different printer from the one the engine
        // drives.
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, ConfiguracaoDriver::kChaveSimulador,
                                         "Pasta", pasta.Arquivo("ecf")));
        ASSERT_TRUE(ConfiguracaoDriver::GravaFabricante(1));
        ASSERT_TRUE(ConfiguracaoDriver::GravaNumeroSerie(kSerie));
        // 90000 is 09:00:00 written as HHMMSS, so the printer's clock starts at the same date and
        // time as the fake clock, 2026-12-14 09:00:00.
        ASSERT_TRUE(controle.DefineRelogio(20261214, 90000));
        Dados();
        PreparaImpressora();
    }
    void TearDown() override {
        // The engine goes first, while the clock, the settings and the screen it points to still
        // exist.
        motor.reset();
        Relogio::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }

    // The committed test salt and the installation folder.
    void Sal() {
        std::ifstream origem(
            std::string(VB_SOURCE_DIR) + "/vbnucleo/tef/dados_teste/complemento.bin",
            std::ios::binary);
        const std::string complemento = pasta.Arquivo("complemento.bin");
        // The stream is a temporary, so the copy is flushed and closed at the end of this
        // statement, before its permissions are narrowed to the owner. Working on a copy keeps the
        // committed file untouched.
        std::ofstream(complemento, std::ios::binary | std::ios::trunc) << origem.rdbuf();
        ::chmod(complemento.c_str(), 0600);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura,
                                         kValorArquivoComplementoMD5, complemento));
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura, "Path",
                                         pasta.Caminho()));
    }

    // A messages file with every number the engine shows.
    void Mensagens() {
        std::ofstream f(pasta.Arquivo("zvqhmens.txt"), std::ios::binary);
        // A test that makes the engine show another message needs its number added here, or in the
        // second list if the text takes a value.
        for (int n : {43, 46, 60, 122, 130, 131, 158, 159, 160, 198, 199, 201, 202, 203, 204, 206,
                      223, 286, 398, 426, 427, 475, 653, 654, 720, 735, 736,
                      // day operations, operator change, PV/DAV
                      190, 277, 394, 399, 417, 643, 644}) {
            char linha[32];
            // Six digits padded with zeros, a space and the text: 43 gives "000043 Mensagem 43".
            // The file is opened in binary mode so that CR LF is written exactly as given.
            std::snprintf(linha, sizeof linha, "%06d Mensagem %d\r\n", n, n);
            f << linha;
        }
        // Messages that take a value.
        for (int n : {191, 415, 602}) {
            char linha[40];
            // The doubled percent sign leaves a literal %s in the file, as in "000191 Mensagem 191
            // [%s]", to be filled in when the message is shown.
            std::snprintf(linha, sizeof linha, "%06d Mensagem %d [%%s]\r\n", n, n);
            f << linha;
        }
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                         pasta.Caminho()));
    }

    // CY counts ten-thousandths, so hundredths are multiplied by 100: V(199) holds 19900, which is
    // 1.99. The same helper serves prices, quantities and percentages; V(1800) is 18.00 percent.
    static CY V(int64_t centesimos) { return CyDe(centesimos * 100); }

    void Dados() {
        CQHDadosEmissorECF emissor;
        emissor.SetNumeroSerial(kSerie);
        emissor.SetPonteiroECF(kEmissor);
        emissor.SetPonteiroFilial(kFilial);
        emissor.SetNroCaixa(12);
        CQHDadosEmissorECFAliquota icms, iss;
        icms.SetTipoAliquota(0);
        icms.SetAliquota(V(1800));
        icms.SetCodigoAliquota("01");
        iss.SetTipoAliquota(1);
        iss.SetAliquota(V(500));
        iss.SetCodigoAliquota("02");
        // ISS is added ahead of ICMS although its code is "02", so the order of adding differs
        // from the order of the codes. Code that takes a position for a rate code shows up here.
        emissor.AdicionaAliquota(iss);
        emissor.AdicionaAliquota(icms);
        // Stored under both keys, because the emitter can be looked up by serial number or by its
        // own number.
        dados.DefineRegistroCodigo(kSerie, emissor);
        dados.DefineRegistro(kEmissor, emissor);
        mestre.SetPonteiroCondicaoPagto(kCondicao);
        mestre.SetPonteiroTabPrecoProduto(kTabela);
        mestre.SetPonteiroTabPrecoServico(kTabela);
        dados.DefineRegistro(0u, mestre);
        dados.DefineRegistro(kFilial, CQHDadosMestreFilial());
        CQHDadosFilial filial;
        filial.SetPonteiroFilial(kFilial);
        filial.SetEstado("SP");
        filial.SetCnpjCpf("12.345.678/0001-95");
        filial.SetInscricaoEstadual("123.456.789.110");
        filial.SetPonteiroVelmoMunicipio(55);
        filial.SetCodigoCFOPMercadoria("5102");
        filial.SetPonteiroVelmoCFOPMercadoria(5102);
        filial.SetCodigoCFOPProduto("5101");
        filial.SetPonteiroVelmoCFOPProduto(5101);
        filial.SetCodigoCFOPSubstTributaria("5405");
        filial.SetPonteiroVelmoCFOPSubstTributaria(5405);
        filial.SetCodigoCFOPServico("5933");
        filial.SetPonteiroVelmoCFOPServico(5933);
        dados.DefineRegistro(kFilial, filial);
        CQHDadosUnidadeMedida unidade;
        unidade.SetCodigo("UN");
        unidade.SetCasasDecimais(2);
        dados.DefineRegistro(kUnidade, unidade);
        Produto(kProduto, 'P');
        Produto(kServico, 'S');
        CQHDadosTabelaPrecoValor preco;
        preco.SetVlrUnitarioAplicado(V(199));
        // The key is the branch number, 1, not the price table's number, 10.
        dados.DefineRegistro(kFilial, preco);
        CQHDadosFormaPagto dinheiro;
        dinheiro.SetPonteiroFormaPagto(1);
        dinheiro.SetTipoPagamento(1);
        dinheiro.SetDescricao("Dinheiro");
        dados.DefineRegistro(1u, dinheiro);
        CQHDadosCondicaoPagto condicao;
        condicao.SetPonteiroCondicaoPagto(kCondicao);
        CQHDadosCondicaoPagtoParcela parcela;
        // A single instalment of 100.00 percent, which together with the down-payment flag below
        // makes the condition a plain cash sale.
        parcela.SetPercentualParcela(V(10000));
        condicao.AdicionaParcela(parcela);
        condicao.SetPossuiEntrada(1);
        dados.DefineRegistro(kCondicao, condicao);
        dados.DefineRegistro(0u, CQHDadosConfiguracoes());
        CQHDadosControleEmissorECF c;
        c.SetNumeroSerial(kSerie);
        // One day before the clock's date, so the control record starts out belonging to the
        // previous day.
        c.SetDataMovimentacao(20261213);
        dados.DefineRegistroCodigo(kSerie, c);
    }

    // Stores the record and also returns it, so that a caller can alter the copy and store it
    // again under the same number, as DefineKit does. Any type other than 'P' gets the service
    // name and an ISS entry.
    CQHDadosProdutoServico Produto(uint32_t numero, uint8_t tipo) {
        CQHDadosProdutoServico p;
        p.SetPonteiroProdutoServicoChave(numero);
        p.SetNomeProdutoServico(tipo == 'P' ? "ARROZ TIPO 1" : "INSTALACAO");
        p.SetTipoProdutoServico(tipo);
        p.SetPonteiroUnidadeMedida(kUnidade);
        p.SetCasasDecimaisValorUnitario(2);
        p.SetCodigoProdutoServicoVelmo("7891000100103");
        if (tipo == 'P') {
            CQHDadosProdutoServicoICMS icms;
            // The 18.00 percent here and the 5.00 percent of the ISS branch equal the two rates
            // registered for the printer in Dados; change them together. The municipality 55
            // likewise matches the branch's.
            icms.SetAliquotaICMS(V(1800));
            icms.SetSituacaoTributaria('T');
            icms.SetCodigoSituacaoTributaria("000");
            p.AdicionaICMS(icms);
        } else {
            CQHDadosProdutoServicoISS iss;
            iss.SetAliquotaISS(V(500));
            iss.SetPonteiroVelmoMunicipio(55);
            p.AdicionaISS(iss);
        }
        dados.DefineRegistro(numero, p);
        return p;
    }

    // A kit of three units of the product.
    void DefineKit() {
        CQHDadosProdutoServico kit = Produto(kKit, 'P');
        kit.SetEhKitProduto(1);
        CQHDadosProdutoServicoComposicao parte;
        parte.SetPonteiroFilial(kFilial);
        parte.SetPonteiroProdutoServicoChave(kProduto);
        parte.SetQuantidade(V(100));
        // Three separate parts of quantity 1.00 each, not one part of 3.00, so code that walks the
        // composition meets the same product three times.
        for (int i = 0; i < 3; ++i) kit.AdicionaComposicao(parte);
        dados.DefineRegistro(kKit, kit);
    }

    // An earlier customer's sale of one item, closed on the printer (its
    // last document) and stored; its COO. Leaves no engine.
    uint32_t CupomAnterior() {
        Inicia();
        CQHDadosCupomItem item = Item();
        EXPECT_TRUE(motor->VenderItem(&item, true)) << Aviso();
        // Zero-filled because the two copies below bring just the eight letters of "Dinheiro",
        // without a terminator.
        REG_VBDRIVER_CUPOM_FORMA_PAGTO p{};
        // 2.00 paid for an item of 1.99, so the payment covers the total with 0.01 of change.
        p.Valor = V(200);
        p.Parcelas = 1;
        std::memcpy(p.Totalizador, "Dinheiro", 8);
        std::memcpy(p.Descricao, "Dinheiro", 8);
        REG_VBDRIVER_LISTA_CUPOM_FORMA_PAGTO lista{1, &p};
        // The coupon is closed directly on the driver, going round the engine's own closing. What
        // that closing would leave behind is therefore reproduced by hand below: the Grand Total
        // copy, the coupon's status and the stored row.
        EXPECT_TRUE(Driver().FecharCupom(REG_VBDRIVER_CUPOM_FISCAL{}, lista, ""));
        // As the closing does: the PAF copy of the Grand Total follows.
        CY gt{};
        EXPECT_TRUE(Driver().GrandeTotal(gt));
        EXPECT_TRUE(Driver().SetRegistryPAF_GT(gt));
        // A copy, since Cupom() refers into the engine that is destroyed a few lines down; the COO
        // returned at the end is read from it.
        CQHDadosCupom anterior = Cupom();
        anterior.SetSituacao(CQHDadosCupom::kSituacaoEmitido);
        anterior.SetPosicao(1);
        dados.Armazem<CQHDadosCupom>().gravados.push_back(anterior);
        // Without this the next engine would find the recovery file of a sale that is already
        // finished.
        motor->RemoveXML();
        motor.reset();
        return anterior.GetNumeroCOO();
    }

    // The printer's kept state and detail tape, as its files hold them.
    EstadoECF EstadoImpressora(std::vector<DocumentoMFD>* documentos = nullptr) {
        // Reads through a storage object of its own, so the check does not depend on the engine's
        // view and works with no engine running. The tape is read only when the caller passes a
        // vector.
        ArmazemECF armazem(pasta.Arquivo("ecf"), kSerie);
        EstadoECF estado;
        EXPECT_EQ(armazem.Carrega(estado, [](EstadoECF&) {}), 0u);
        if (documentos) {
            EXPECT_TRUE(armazem.LeMFD(*documentos));
        }
        return estado;
    }
    std::string Bobina() {
        // A tape file that does not exist yet reads as an empty string.
        std::ifstream f(controle.ArquivoBobina(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    // The printer's day opened, its PAF copy made, as a till that sold
    // before; done through an access object of its own.
    void PreparaImpressora() {
        CQHAcessoECF acesso;
        acesso.SetBaseLocal(true);
        ASSERT_EQ(acesso.Inicializa("EMP01", kUsuario, 1), 0);
        ASSERT_TRUE(acesso.InicializaAcesso(true, false));
        ASSERT_EQ(acesso.ValidaNumeroSeriePAF(kSerie), 1);
        ASSERT_TRUE(acesso.GetConexaoImpressora()->AberturaDoDia(CY{}, "Dinheiro"));
        ASSERT_TRUE(acesso.GravaLogOperacao(1));
        // The row GravaLogOperacao has just stored is the newest one; it is registered as a
        // readable record as well, and its COO is reused below.
        CQHDadosControleEmissorECF log = dados.Gravados<CQHDadosControleEmissorECF>().back();
        dados.DefineRegistro(1u, log);
        // An earlier customer's sale, the printer's last coupon in the base.
        CQHDadosCupom anterior;
        anterior.SetPonteiroEmissorECF(kEmissor);
        // Taking the COO from the log keeps the base's last coupon in step with the printer's
        // counter.
        anterior.SetNumeroCOO(log.GetNumeroCOO());
        anterior.SetSituacao(CQHDadosCupom::kSituacaoEmitido);
        dados.DefineRegistro(kEmissor, anterior);
    }

    // A new engine as the point-of-sale program starts it (not loaded).
    std::unique_ptr<CQHControleEmissaoCupomFiscalExposto> NovoMotor(bool conectado = true) {
        auto m = std::make_unique<CQHControleEmissaoCupomFiscalExposto>();
        m->SetBaseLocal(true);
        EXPECT_EQ(m->Inicializa("EMP01", kUsuario, 1), 0);
        m->SetTela(&tela);
        m->SetConectadoEquipamentoECF(conectado);
        return m;
    }
    // The engine started: CarregarDadosInicializacao must succeed.
    void Inicia(bool conectado = true) {
        // The flag is also the expected result: with conectado false the load has to return false.
        // A mismatch prints the engine's last warning number.
        motor = NovoMotor(conectado);
        ASSERT_EQ(motor->CarregarDadosInicializacao(), conectado) << Aviso();
    }

    // The defaults give 1.00 unit at 1.99. Item(kProduto, 250) is 2.50 units at the same price;
    // kServico alone yields type 'S', so the kit counts as a product.
    static CQHDadosCupomItem Item(uint32_t produto = kProduto, int64_t centesimosQtd = 100,
                                  int64_t centavos = 199) {
        CQHDadosCupomItem i;
        i.SetTipoProdutoServico(produto == kServico ? 'S' : 'P');
        i.SetPonteiroProdutoServicoChave(produto);
        i.SetQuantidade(V(centesimosQtd));
        i.SetVlrUnitario(V(centavos));
        return i;
    }

    // Aviso, Campo, Cupom and Driver dereference motor, so an engine must have been started and
    // not yet reset.
    uint32_t Aviso() { return motor->GetConexoes()->GetUltimoErro()->GetCodigoErro(); }
    uint16_t Campo() { return motor->GetConexoes()->GetUltimoErro()->GetCampoErro(); }
    CQHDadosCupom& Cupom() { return *motor->GetDadosCupomFiscal(); }
    CQHConexaoImpressora& Driver() { return *motor->GetAcessoECF()->GetConexaoImpressora(); }
    // Found from the serial alone, so this and the two readers below also work after the engine is
    // gone.
    std::string ArquivoRecuperacao() { return CQHGeradorXMLCupomFiscal::GetNomeArquivo(kSerie); }
    bool ExisteArquivo() { return std::ifstream(ArquivoRecuperacao()).good(); }
    CQHDadosCupom LeArquivo() {
        CQHDadosCupom c;
        CQHGeradorXMLCupomFiscal xml;
        EXPECT_TRUE(xml.LerCupomFiscal(kSerie, &c));
        return c;
    }
    // Writes a recovery file as an earlier engine left it.
    void Salva(const CQHDadosCupom& cupom) {
        // Uses a separate engine and leaves motor alone. It has not loaded its start-up data, so
        // printer access is established explicitly before the file is written.
        auto m = NovoMotor();
        ASSERT_TRUE(m->VerificaAcessoECF());
        *m->GetDadosCupomFiscal() = cupom;
        // The engine's last operation is set from the coupon's, so that the state being saved and
        // the coupon agree.
        m->SetOperacaoExecutada(static_cast<CQHControleEmissaoCupomFiscal::QHOperacaoEmissorExecutada>(
            cupom.GetUltimaOperacaoRealizada()));
        m->GravarXML();
        m->GetDadosCupomFiscal()->Limpar();
    }
    bool AbertoNaImpressora() { return Driver().ExisteCupomFiscalAberto(); }
    CY SubTotal() {
        CY s{};
        Driver().SubTotal(s);
        return s;
    }
    const std::vector<CQHDadosCupom>& Gravados() { return dados.Gravados<CQHDadosCupom>(); }
    // The numbers of the message boxes in the order the presenter fake holds them, ready to
    // compare with an expected list.
    std::vector<int32_t> Caixas() {
        std::vector<int32_t> n;
        for (const auto& c : apresentador.caixas) n.push_back(c.numero);
        return n;
    }

    // Declaration order matters: controle takes its path from pasta, and dados refers into
    // instala. motor comes last, so it is destroyed before the objects it uses.
    PastaTemporaria pasta;
    RelogioFalso relogio{DataHora{2026, 12, 14, 9, 0, 0}};
    ControleSimulador controle{pasta.Arquivo("ecf"), kSerie};
    ApresentadorFalso apresentador;
    TelaEmissaoCupomFalsa tela;
    CInstalaAcessoVendaTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    CQHDadosMestre mestre;
    std::unique_ptr<CQHControleEmissaoCupomFiscalExposto> motor;
};
