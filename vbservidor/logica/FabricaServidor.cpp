// The server objects each session gets: the local back end made for the
// company's data folder, with the login and the company list answered by
// the ERP master-data object, which the local base does not offer.

#include <memory>
#include <type_traits>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/canal/QHAcessoEncaminhado.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/local/QHAcessoLocalCentral.h"
#include "vbnucleo/local/QHServidoresLocais.h"
#include "vbnucleo/registros/QHDadosCupomNotaFiscal.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"
#include "vbnucleo/servidor/ServidorMapaResumo.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbnucleo/servidor/ServidorPVDAV.h"
#include "vbnucleo/servidor/StatusServidor.h"
#include "vbservidor/logica/ImpressaoVelmoServidor.h"
#include "vbservidor/logica/ProgramaServidor.h"
#include "vbservidor/logica/ServidorIntegracao.h"

namespace {

class CQHAcessoServidorLocal : public CQHAcessoLocalCentral {
public:
    CQHAcessoServidorLocal() = default;

    int FazLogin(const CQHDadosInicializa& inicializa, CQHDadosUsuario* usuario,
                 CQHDadosErro* erro) override {
        if (erro != nullptr) erro->Limpar();
        CServidorConexaoVelmo* velmo = GetServidores().GetServidorVelmo();
        if (velmo == nullptr) {
            if (erro != nullptr) *erro = GetServidores().GetUltimoErro();
            return 0;
        }
        _REG_QH_INICIALIZAPS dados{};
        inicializa.CopiarPara(&dados);
        _REG_QH_USUARIOPS entrada{};
        if (usuario != nullptr) {
            leiaute::GravaTexto(entrada.Apelido, usuario->GetApelido());
            leiaute::GravaTexto(entrada.Senha, usuario->GetSenha());
        }
        _REG_QH_USUARIOPS saida{};
        const long status = velmo->FazLogin(dados, entrada, &saida);
        CQHDadosUsuario::LimparSenha(entrada);
        if (status < 0) {
            CQHDadosUsuario::LiberaCopia(saida);
            return Falha(erro, status, EServidorAcesso::Velmo);
        }
        if (usuario != nullptr) {
            usuario->CopiarDe(&saida);
            usuario->LimparSenha();
        }
        CQHDadosUsuario::LiberaCopia(saida);
        return 1;
    }

    int GetListaEmpresas(T_Lista<CQHDadosBaseDados>* lista, CQHDadosErro* erro) override {
        if (erro != nullptr) erro->Limpar();
        CServidorConexaoVelmo* velmo = GetServidores().GetServidorVelmo();
        if (velmo == nullptr) {
            if (erro != nullptr) *erro = GetServidores().GetUltimoErro();
            return 0;
        }
        _REG_QH_LISTA_BASE_DADOSPS empresas{};
        const long status = velmo->BuscaListaBaseDados(&empresas);
        if (status >= 0 && lista != nullptr && empresas.Quantidade != 0) {
            lista->RemoveTodos();
            lista->CopiarDe(empresas.Lista, empresas.Quantidade);
        }
        LiberaLista(&empresas);
        if (status < 0) return Falha(erro, status, EServidorAcesso::Velmo);
        return 1;
    }

    // The hand-overs to the ERP: only this program hosts the integration object.
    int LeRegistroIntegracao(uint64_t chave, CQHDadosIntegracaoVelmo* integracao,
                             CQHDadosErro* erro) override {
        return Integra(erro, [&](CServidorIntegracao* s) {
            _REG_QH_INTEGRACAO_VELMOPS dados{};
            const long status = s->LeRegistroIntegracao(chave, &dados);
            if (status >= 0 && integracao != nullptr) integracao->CopiarDe(&dados);
            return status;
        });
    }
    int GeraNotaFiscal(uint64_t chave, CQHDadosErro* erro) override {
        return Integra(erro, [&](CServidorIntegracao* s) { return s->GeraNotaFiscal(chave); });
    }
    int GeraIntegracaoCupomFiscal(_REG_QH_INTEGRACAO_CUPOM_FISCALPS* integracao,
                                  _REG_QH_LISTA_INTEGRACAO_ERROPS* erros,
                                  CQHDadosErro* erro) override {
        if (integracao == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Integracao);
        return Integra(erro, [&](CServidorIntegracao* s) {
            return s->GeraIntegracaoCupomFiscal(*integracao, erros);
        });
    }
    int GeraIntegracaoMapaResumo(_REG_QH_INTEGRACAO_MAPA_RESUMOPS* integracao,
                                 _REG_QH_LISTA_INTEGRACAO_ERROPS* erros,
                                 CQHDadosErro* erro) override {
        if (integracao == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Integracao);
        return Integra(erro, [&](CServidorIntegracao* s) {
            return s->GeraIntegracaoMapaResumo(*integracao, erros);
        });
    }
    int GeraIntegracaoPVDAV(uint64_t chave, _REG_QH_LISTA_INTEGRACAO_ERROPS* erros,
                            CQHDadosErro* erro) override {
        if (erros != nullptr) *erros = {};
        return Integra(erro,
                       [&](CServidorIntegracao* s) { return s->GeraIntegracaoPVDAV(chave, erros); });
    }
    int GerarArquivoConvenio5795(_REG_QH_PARAMETROS_CONVENIO_5795PS* parametros,
                                 std::string* nomeArquivo, bool, CQHDadosErro* erro) override {
        return Arquivo(erro, parametros, nomeArquivo,
                       [](CServidorIntegracao* s, const auto& p, std::string* n, CQHDadosErro* e) {
                           return s->GerarArquivoConvenio5795(p, n, e);
                       });
    }
    int GerarArquivoCotepe0908(_REG_QH_PARAMETROS_COTEPE_0908PS* parametros,
                               std::string* nomeArquivo, bool, CQHDadosErro* erro) override {
        return Arquivo(erro, parametros, nomeArquivo,
                       [](CServidorIntegracao* s, const auto& p, std::string* n, CQHDadosErro* e) {
                           return s->GerarArquivoCotepe0908(p, n, e);
                       });
    }

    // The ERP's answers written back: the central base's coupon and
    // summary-map services, which the local base does not offer.
    int AtualizaStatusIntegracaoCupomFiscal(uint32_t quantidade,
                                            _REG_QH_CUPOM_FISCAL_STATUS_INTEGRACAOPS* status,
                                            CQHDadosErro* erro) override {
        return Servico<CServidorCupomFiscal>(
            erro, EServidorAcesso::Cupom,
            [&](CServidorCupomFiscal* s) { return s->AtualizaStatusIntegracao(quantidade, status); });
    }
    int AtualizaStatusIntegracaoMapaResumo(uint32_t quantidade,
                                           _REG_QH_MAPA_RESUMO_STATUS_INTEGRACAOPS* status,
                                           CQHDadosErro* erro) override {
        return Servico<CServidorMapaResumo>(
            erro, EServidorAcesso::MapaResumo,
            [&](CServidorMapaResumo* s) { return s->AtualizaStatusIntegracao(quantidade, status); });
    }
    int GravaIntegracaoNotaFiscal(uint64_t chave, CQHDadosCupomNotaFiscal* nota,
                                  CQHDadosErro* erro) override {
        if (nota == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Cupom);
        return Servico<CServidorCupomFiscal>(erro, EServidorAcesso::Cupom,
                                             [&](CServidorCupomFiscal* s) {
                                                 _REG_QH_POSICAO_CUPOMPS posicao{};
                                                 posicao.DataPosicao = static_cast<uint32_t>(
                                                     CQHChaveComposta::GetPeriodo(chave));
                                                 posicao.Posicao = static_cast<uint32_t>(
                                                     CQHChaveComposta::GetPosicao(chave));
                                                 _REG_QH_CUPOM_NOTA_FISCALPS dados{};
                                                 nota->CopiarPara(&dados);
                                                 return s->GravaIntegracaoNotaFiscal(posicao,
                                                                                     dados);
                                             });
    }

    // The DAV print through the ERP, which the local base does not offer.
    int ImprimeDAV(uint64_t chave, std::string* nomeArquivo, CQHDadosErro* erro) override {
        if (nomeArquivo != nullptr) nomeArquivo->clear();
        if (erro != nullptr) erro->Limpar();
        CServidorPVDAV* servidor = GetServidores().GetServidorPVDAV();
        if (servidor == nullptr) {
            if (erro != nullptr) *erro = GetServidores().GetUltimoErro();
            return 0;
        }
        std::string resposta;
        const long status = servidor->ImprimeDAV(chave, &resposta);
        if (status < 0) return Falha(erro, status, EServidorAcesso::PVDAV);
        if (nomeArquivo != nullptr) *nomeArquivo = resposta;
        return 1;
    }

    // The summary-map print and its report numbers, which the local base
    // does not offer.
    int ImprimeMapaResumo(const _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS& controle,
                          std::string* nomeArquivo, CQHDadosErro* erro) override {
        if (nomeArquivo != nullptr) nomeArquivo->clear();
        std::string resposta;
        const int feito = Servico<CServidorMapaResumo>(
            erro, EServidorAcesso::MapaResumo,
            [&](CServidorMapaResumo* s) { return s->ImprimeMapaResumo(controle, &resposta); });
        if (feito != 0 && nomeArquivo != nullptr) *nomeArquivo = resposta;
        return feito;
    }
    int BuscaNumeroRelatorioMap(_REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS* controle,
                                CQHDadosErro* erro) override {
        return Servico<CServidorMapaResumo>(
            erro, EServidorAcesso::MapaResumo,
            [&](CServidorMapaResumo* s) { return s->BuscaNumeroRelatorioMap(controle); });
    }
    int GravaImpressaoMapaResumo(_REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS* controle,
                                 CQHDadosErro* erro) override {
        return Servico<CServidorMapaResumo>(
            erro, EServidorAcesso::MapaResumo,
            [&](CServidorMapaResumo* s) { return s->GravaImpressaoMapaResumo(controle); });
    }

    // Master settings, equipment, pre-sale/DAV storage and the ERP update:
    // the local base does not offer them, the company's data folder does.
    int GravaMestre(CQHDadosMestre* mestre, CQHDadosErro* erro) override {
        return GravaMestreOu(mestre, erro,
                             [](CServidorMestre* m, const auto& d) { return m->GravaMestre(d); });
    }
    int GravaMestreFilial(uint32_t filial, CQHDadosMestreFilial* mestreFilial,
                          CQHDadosErro* erro) override {
        return GravaMestreOu(mestreFilial, erro, [filial](CServidorMestre* m, const auto& d) {
            return m->GravaMestreFilial(filial, d);
        });
    }
    int LeEquipamento(uint32_t numero, CQHDadosEquipamento* equipamento,
                      CQHDadosErro* erro) override {
        return LeVelmo(equipamento, erro, [numero](CServidorConexaoVelmo* v, auto* d) {
            return v->LeEquipamento(numero, d);
        });
    }
    int LeMarcaModelo(uint32_t numero, CQHDadosMarcaModelo* marcaModelo,
                      CQHDadosErro* erro) override {
        return LeVelmo(marcaModelo, erro, [numero](CServidorConexaoVelmo* v, auto* d) {
            return v->LeMarcaModelo(numero, d);
        });
    }
    int GravaPVDAV(uint64_t chave, CQHDadosPVDAV* documento, uint64_t* chaveGravada,
                   CQHDadosErro* erro) override {
        if (chaveGravada != nullptr) *chaveGravada = 0;
        if (erro != nullptr) erro->Limpar();
        if (documento == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::PVDAV);
        CServidorPVDAV* servidor = GetServidores().GetServidorPVDAV();
        if (servidor == nullptr) {
            if (erro != nullptr) *erro = GetServidores().GetUltimoErro();
            return 0;
        }
        _REG_QH_PVDAVPS dados{};
        documento->CopiarPara(&dados);
        uint64_t gravada = 0;
        const long status = servidor->Grava(chave, dados, &gravada);
        CQHDadosPVDAV::LiberaCopia(dados);
        if (status < 0) return Falha(erro, status, EServidorAcesso::PVDAV);
        if (chaveGravada != nullptr) *chaveGravada = gravada;
        // A closed document is answered, not stored: the caller sees the status.
        if (status != 0 && erro != nullptr)
            erro->SetErro(static_cast<int32_t>(status), static_cast<uint32_t>(EServidorAcesso::PVDAV));
        return 1;
    }
    int LePonteirosPVDAV(uint32_t quantidade, const uint64_t* chaves, T_Lista<CQHDadosPVDAV>* lista,
                         uint16_t detalhe, CQHDadosErro* erro) override {
        if (lista != nullptr) lista->RemoveTodos();
        if (erro != nullptr) erro->Limpar();
        if (quantidade == 0) return 1;
        if (chaves == nullptr || lista == nullptr)
            return Falha(erro, E_INVALIDARG, EServidorAcesso::PVDAV);
        CServidorPVDAV* servidor = GetServidores().GetServidorPVDAV();
        if (servidor == nullptr) {
            if (erro != nullptr) *erro = GetServidores().GetUltimoErro();
            return 0;
        }
        auto* documentos = new _REG_QH_PVDAVPS[quantidade]();
        const long status = servidor->LePonteiros(quantidade, chaves, documentos, detalhe);
        if (status >= 0) lista->CopiarDe(documentos, quantidade);
        T_Lista<CQHDadosPVDAV>::LiberaArray(documentos, quantidade);
        return status < 0 ? Falha(erro, status, EServidorAcesso::PVDAV) : 1;
    }
    int BuscaPonteirosPVDAV(const _REG_QH_FILTRO_PVDAVPS& filtro,
                            _REG_QH_LISTA_CHAVE_COMPOSTAPS* chaves, CQHDadosErro* erro) override {
        if (chaves != nullptr) *chaves = {};
        if (erro != nullptr) erro->Limpar();
        if (chaves == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::PVDAV);
        CServidorPVDAV* servidor = GetServidores().GetServidorPVDAV();
        if (servidor == nullptr) {
            if (erro != nullptr) *erro = GetServidores().GetUltimoErro();
            return 0;
        }
        const long status = servidor->BuscaPonteiros(filtro, chaves);
        return status < 0 ? Falha(erro, status, EServidorAcesso::PVDAV) : 1;
    }
    // The tills' downloads and the synchronisation dates: the master object
    // on the company folder, which the local base does not offer.
    int BuscaListaArquivos(const std::string& pasta, uint32_t grupos,
                           std::vector<std::string>* arquivos, CQHDadosErro* erro) override {
        if (arquivos != nullptr) arquivos->clear();
        return ChamaMestre(erro, [&](CServidorMestre* m) {
            _REG_QH_LISTA_TRANSF_REP_ARQPS lista{};
            const long status = m->BuscaListaArquivos(pasta, grupos, &lista);
            if (status >= 0 && arquivos != nullptr) {
                for (uint32_t i = 0; i < lista.Quantidade; ++i)
                    arquivos->push_back(leiaute::LeTexto(lista.Lista[i].NomeArquivo));
            }
            LiberaLista(&lista);
            return status;
        });
    }
    int EnviaArquivoServidor(TipoArquivoServidor tipo, const std::string& nomeArquivo,
                             uint32_t opcoes, const std::vector<uint8_t>& conteudo,
                             CQHDadosErro* erro) override {
        return ChamaMestre(erro, [&](CServidorMestre* m) {
            return m->QHFileTransfer_Write(tipo, nomeArquivo, opcoes, conteudo);
        });
    }
    int BuscaArquivoServidor(TipoArquivoServidor tipo, const std::string& nomeArquivo,
                             std::vector<uint8_t>* conteudo, uint32_t opcoes,
                             CQHDadosErro* erro) override {
        if (conteudo == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Mestre);
        conteudo->clear();
        return ChamaMestre(erro, [&](CServidorMestre* m) {
            return m->QHFileTransfer_Read(tipo, nomeArquivo, opcoes, conteudo);
        });
    }
    int RemoveArquivoServidor(TipoArquivoServidor tipo, const std::string& nomeArquivo,
                              uint32_t opcoes, CQHDadosErro* erro) override {
        return ChamaMestre(erro, [&](CServidorMestre* m) {
            return m->QHFileTransfer_Delete(tipo, nomeArquivo, opcoes);
        });
    }
    int AtualizaDataSincronizacao(CQHDadosInfoSincronizacao* sincronizacao,
                                  CQHDadosErro* erro) override {
        if (sincronizacao == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Mestre);
        return ChamaMestre(erro, [&](CServidorMestre* m) {
            _REG_QH_INFO_SINCRONIZACAOPS dados{};
            sincronizacao->CopiarPara(&dados);
            return m->AtualizaDataSincronizacao(&dados);
        });
    }
    int GravaDataAtualizacoes(uint32_t tabelas, CQHDadosErro* erro) override {
        return ChamaMestre(erro, [&](CServidorMestre* m) { return m->GravaDataAtualizacoes(tabelas); });
    }

    // The ERP update run on the company folder, as the session's user (the
    // channel has checked the right to import).
    int AtualizarBaseDados(uint32_t tabelas, CQHDadosErro* erro) override {
        if (erro != nullptr) erro->Limpar();
        const CQHDadosInicializa dados = GetDadosInicializa();
        CQHAtualizaDadosVelmo atualizacao;
        atualizacao.SetBaseLocal(false);
        long status =
            atualizacao.Inicializa(dados.GetEmpresa(), dados.GetUsuario(), dados.GetNumeroSessao());
        if (status >= 0) status = atualizacao.AtualizaDados(tabelas);
        return status < 0 ? Falha(erro, status, EServidorAcesso::Velmo) : 1;
    }

    // The session's integration object, made and initialised on first use.
    CServidorIntegracao* GetServidorIntegracao(CQHDadosErro* erro) {
        if (!m_integracao) {
            m_integracao = std::make_unique<CServidorIntegracao>();
            m_integracao->SetBaseLocal(false);
        }
        if (!m_integracao->EstaInicializado()) {
            const CQHDadosInicializa dados = GetDadosInicializa();
            const long status = m_integracao->Inicializa(dados.GetEmpresa(), dados.GetUsuario(),
                                                         dados.GetNumeroSessao());
            if (status < 0 || !m_integracao->EstaInicializado()) {
                Falha(erro, status < 0 ? status : QH_E_NAO_INICIALIZADO,
                      EServidorAcesso::Integracao);
                return nullptr;
            }
        }
        return m_integracao.get();
    }

private:
    template <class S, class F>
    int Servico(CQHDadosErro* erro, EServidorAcesso codigo, F&& chamada) {
        if (erro != nullptr) erro->Limpar();
        S* servidor = nullptr;
        if constexpr (std::is_same_v<S, CServidorCupomFiscal>) {
            servidor = GetServidores().GetServidorCupomFiscal();
        } else {
            servidor = GetServidores().GetServidorMapaResumo();
        }
        if (servidor == nullptr) {
            if (erro != nullptr) *erro = GetServidores().GetUltimoErro();
            return 0;
        }
        const long status = chamada(servidor);
        return status < 0 ? Falha(erro, status, codigo) : 1;
    }

    // A tax file: a refusal leaves the ERP's or the facade's own error record.
    template <class P, class F>
    int Arquivo(CQHDadosErro* erro, P* parametros, std::string* nomeArquivo, F&& gera) {
        if (nomeArquivo != nullptr) nomeArquivo->clear();
        if (parametros == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Integracao);
        CQHDadosErro motivo;
        std::string nome;
        const int resposta = Integra(
            erro, [&](CServidorIntegracao* s) { return gera(s, *parametros, &nome, &motivo); });
        if (resposta == 0 && erro != nullptr && motivo.GetHr() != 0) *erro = motivo;
        if (nomeArquivo != nullptr) *nomeArquivo = nome;
        return resposta;
    }

    template <class F>
    int ChamaMestre(CQHDadosErro* erro, F&& chamada) {
        if (erro != nullptr) erro->Limpar();
        CServidorMestre* mestre = GetServidores().GetServidorMestre();
        if (mestre == nullptr) {
            if (erro != nullptr) *erro = GetServidores().GetUltimoErro();
            return 0;
        }
        const long status = chamada(mestre);
        return status < 0 ? Falha(erro, status, EServidorAcesso::Mestre) : 1;
    }

    template <class R, class F>
    int GravaMestreOu(R* registro, CQHDadosErro* erro, F&& chamada) {
        if (erro != nullptr) erro->Limpar();
        if (registro == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Mestre);
        CServidorMestre* mestre = GetServidores().GetServidorMestre();
        if (mestre == nullptr) {
            if (erro != nullptr) *erro = GetServidores().GetUltimoErro();
            return 0;
        }
        auto dados = typename R::Dados{};
        registro->CopiarPara(&dados);
        const long status = chamada(mestre, dados);
        R::LiberaCopia(dados);
        return status < 0 ? Falha(erro, status, EServidorAcesso::Mestre) : 1;
    }

    template <class R, class F>
    int LeVelmo(R* registro, CQHDadosErro* erro, F&& chamada) {
        if (registro != nullptr) registro->Limpar();
        if (erro != nullptr) erro->Limpar();
        CServidorConexaoVelmo* velmo = GetServidores().GetServidorVelmo();
        if (velmo == nullptr) {
            if (erro != nullptr) *erro = GetServidores().GetUltimoErro();
            return 0;
        }
        auto dados = typename R::Dados{};
        const long status = chamada(velmo, &dados);
        if (status >= 0 && registro != nullptr) registro->CopiarDe(&dados);
        R::LiberaCopia(dados);
        return status < 0 ? Falha(erro, status, EServidorAcesso::Velmo) : 1;
    }

    template <class F>
    int Integra(CQHDadosErro* erro, F&& chamada) {
        if (erro != nullptr) erro->Limpar();
        CServidorIntegracao* integracao = GetServidorIntegracao(erro);
        if (integracao == nullptr) return 0;
        const long status = chamada(integracao);
        if (status < 0) return Falha(erro, status, EServidorAcesso::Integracao);
        return 1;
    }

    std::unique_ptr<CServidorIntegracao> m_integracao;
};

}  // namespace

CServidorCanal::FabricaBackEnd CProgramaServidor::FabricaBackEnd() {
    return [] { return std::make_unique<CQHAcessoServidorLocal>(); };
}

void CProgramaServidor::RegistraBackEnds() {
    CImpressaoVelmoServidor::Registra();
    CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
        if (local) return std::make_unique<CQHAcessoLocal>();
        CQHAcessoBase* atual = CQHAcessoEncaminhado::DaChamadaAtual();
        if (atual == nullptr) return nullptr;
        return std::make_unique<CQHAcessoEncaminhado>(*atual);
    });
}
