// vb_notas_dia: the invoice program's logic over the server program's own
// back end (in process, the data a logged-in VbNotas reads), for the
// fixture day's test. Prints, one per line:
//   "LISTA <key>"                      every key the program's list search finds
//   "CUPOM <key> origem=N situacao=N cliente=N"  every stored coupon
//   "SEMCLIENTE <key> mensagens=<n,...> situacao=N"  "Gerar Nota Fiscal" on an
//                                      issued till coupon without a client
//   "NOTA <key> mensagens=<n,...> situacao=N notas=N coo=N"  the same on one with a client
//   vb_notas_dia EMPRESA

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/Apresentador.h"
#include "vbnotas/logica/LogicaNotas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"

namespace {

// Records the message numbers instead of showing them; free texts as 0.
class ApresentadorRegistro : public ApresentadorTexto {
public:
    int Mostra(const CaixaMensagem& caixa) override {
        numeros.push_back(caixa.numero);
        return ApresentadorTexto::Mostra(caixa);
    }
    std::string Lista() {
        std::string texto;
        for (int32_t n : numeros) texto += (texto.empty() ? "" : ",") + std::to_string(n);
        numeros.clear();
        return texto.empty() ? "-" : texto;
    }
    std::vector<int32_t> numeros;
};

std::string Chave(uint64_t chave) { return CQHChaveComposta::ChaveCompostaToString(chave); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !CodigoEmpresaValido(argv[1])) {
        std::fprintf(stderr, "vb_notas_dia: EMPRESA\n");
        return 2;
    }
    CQHAcesso::DefineFabricaBackEnd([](bool) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoServidorLocal>();
    });
    ApresentadorRegistro apresentador;
    Apresentador::Define(&apresentador);
    int codigo = 0;
    {
        CRegistroQHDadosCupom registro;
        CLogicaNotas logica(registro);
        CQHDadosUsuarioPermissao permissao;
        permissao.SetPermissao_ConsultarCupomEmitido(1);
        permissao.SetPermissao_IntegrarFT(1);
        permissao.SetPermissao_IntegrarES(1);
        permissao.SetPermissao_IntegrarFN(1);
        logica.DefineUsuario(permissao, true);
        logica.InicializaEmpresa(argv[1], 1, 1);
        const int quantidade = logica.BuscaCupons(0, 0);
        for (int i = 0; i < quantidade; ++i)
            std::printf("LISTA %s\n", Chave(registro.GetChavePosicao(i)).c_str());

        _REG_QH_FILTRO_CUPOMPS todos{};
        T_Lista<CQHDadosCupom> cupons;
        if (logica.GetRegras().GetConexoes()->BuscaCupomFiscal(todos, &cupons, 1) < 0) {
            std::fprintf(stderr, "vb_notas_dia: the coupons could not be read\n");
            codigo = 1;
        }
        const CQHDadosCupom* semCliente = nullptr;
        const CQHDadosCupom* comCliente = nullptr;
        for (int i = 0; i < cupons.GetQuantidade(); ++i) {
            const CQHDadosCupom& c = cupons.GetRef(i);
            std::printf("CUPOM %s origem=%u situacao=%u cliente=%u\n",
                        Chave(CRegistroQHDadosCupom::GetChaveCupom(c)).c_str(),
                        static_cast<unsigned>(c.GetTipoOrigem()),
                        static_cast<unsigned>(c.GetSituacao()), c.GetPonteiroCliente());
            if (c.GetSituacao() != 1 || c.GetTipoOrigem() != 1) continue;
            if (c.GetPonteiroCliente() == 0 && !semCliente) semCliente = &c;
            if (c.GetPonteiroCliente() != 0 && !comCliente) comCliente = &c;
        }
        const struct {
            const char* rotulo;
            const CQHDadosCupom* cupom;
        } casos[] = {{"SEMCLIENTE", semCliente}, {"NOTA", comCliente}};
        for (const auto& caso : casos) {
            if (!caso.cupom) continue;
            logica.GerarNotaFiscal(*caso.cupom, true);
            const std::string mensagens = apresentador.Lista();
            CMyQHDadosCupom lido;
            if (!logica.AtualizaCupomAtual(*caso.cupom, lido)) {
                std::fprintf(stderr, "vb_notas_dia: %s could not be read again\n",
                             Chave(CRegistroQHDadosCupom::GetChaveCupom(*caso.cupom)).c_str());
                codigo = 1;
                continue;
            }
            std::printf("%s %s mensagens=%s situacao=%u notas=%d coo=%u\n", caso.rotulo,
                        Chave(CRegistroQHDadosCupom::GetChaveCupom(lido)).c_str(),
                        mensagens.c_str(), static_cast<unsigned>(lido.GetSituacao()),
                        lido.GetQuantidadeNotaFiscal(), lido.GetNumeroCOO());
        }
        logica.GetRegras().Finaliza();
    }
    Apresentador::Define(nullptr);
    CQHAcesso::DefineFabricaBackEnd({});
    return codigo;
}
