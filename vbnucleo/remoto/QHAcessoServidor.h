#pragma once
// CQHAcessoServidor: the back end of the facade in server mode. Every data
// operation becomes one call on the server channel to the server object that
// answers it (taken from the CQHServidores member, made and initialised on
// first use): the arguments encoded field by field, the server's answer,
// error record and results decoded into the caller's records and lists. The
// operations with logic of their own are in QHAcessoServidorProprias.cpp.
// Nothing is cached between operations.

#include <cstdint>
#include <functional>
#include <string>

#include "vbnucleo/acesso/QHAcessoBase.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/remoto/LoteCuponsAntecipado.h"
#include "vbnucleo/remoto/QHServidores.h"

namespace vbcanal {
class Quadro;
}

// How a remote operation meets an empty input list (no call, before or after
// its server object is taken), and whether it takes its object uninitialised.
// With pronta, the answer at hand is decoded instead of a call; with
// soPedido, the call is only encoded there, not sent; aoResponder sees the
// answer before it is decoded.
enum class VazioRemoto { Nenhum, AntesDaInterface, DepoisDaInterface };
struct ComoChamarRemoto {
    VazioRemoto politica = VazioRemoto::Nenhum;
    bool vazio = false;
    bool semInicializa = false;
    vbcanal::Quadro* pronta = nullptr;
    std::string* soPedido = nullptr;
    const std::function<void(const vbcanal::Quadro&)>* aoResponder = nullptr;
};

class CQHAcessoServidor : public CQHAcessoBase {
public:
    CQHAcessoServidor();
    ~CQHAcessoServidor() override;

#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...) \
    int Nome(QH_PARAMETROS(__VA_ARGS__), CQHDadosErro* erro) override;
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP

    CQHServidores& Servidores() { return m_servidores; }

    // The flag word of the ERP update and of the file list: 0 stays 0, any
    // other value also asks for the company and the configuration.
    static uint32_t AlargaFlags(uint32_t flags) { return flags == 0 ? 0 : flags | 0x5000; }

protected:
    long OnInicializa() override;
    long OnFinaliza() override;

private:
    using Vazio = VazioRemoto;
    using ComoChamar = ComoChamarRemoto;

#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...) \
    int Remoto_##Nome(QH_PARAMETROS(__VA_ARGS__), CQHDadosErro* erro, ComoChamar como = {});
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP

    // A tax file the server made, by the name it answered, fetched into
    // the company's electronic-files folder and signed when asked.
    int TrazArquivoFiscal(int feito, const std::string& doServidor, bool assina,
                          std::string* nomeArquivo, CQHDadosErro* erro);

    template <EOperacaoAcesso Op, class... Ps, class... A>
    int Executa(CQHDadosErro* erro, ComoChamar como, A&&... argumentos);

    // After a batch call on these positions was answered having read lidos of
    // the pedidas it was sent for: the batches after it sent ahead. With
    // nothing asked yet (both 0): the walk's batches from its first position.
    void AntecipaLotes(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                       uint32_t pedidas, uint32_t lidos, uint32_t detalhe, uint32_t orcamento);
    // Sends the batch of coupons of these positions ahead (m_lote); false when
    // it could not be sent.
    bool AntecipaLote(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                      uint32_t detalhe, uint32_t orcamento);

    CQHServidores m_servidores;
    // After the servers' holder, so that it is gone (its call waited for)
    // before the objects it calls are.
    CLoteCuponsAntecipado m_lote;
    // Positions a batch sent ahead is sent for: three quarters of the coupons
    // the last batch ended by its budget held (in this walk or one before).
    uint32_t m_porLote = 0;
};
