#pragma once
// What a test back end (CQHAcessoTeste) serves and what it saw: records in
// memory by number and by code, per record class; scripted failures and
// warnings per operation; calls, the numbers they carried and the records
// that writes received. Shared by the test and every back end made from it.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"

class CDadosAcessoTeste {
public:
    // A read of a number or code that holds no record fails with this status
    // (record position past the end, as the record engine reports it).
    static constexpr long kNaoEncontrado = static_cast<int32_t>(0x80040000u | 16021u);

    // Served by reads with that number (key 0 for reads without a number) and
    // listed, in number order, by searches that return records of the class.
    template <class R>
    void DefineRegistro(uint32_t numero, const R& registro) {
        Armazem<R>().porNumero.insert_or_assign(numero, registro);
    }
    // Served by the finds (Existe...) with that code.
    template <class R>
    void DefineRegistroCodigo(const std::string& codigo, const R& registro) {
        Armazem<R>().porCodigo.insert_or_assign(codigo, registro);
    }
    template <class R>
    void RemoveRegistros() {
        Armazem<R>().porNumero.clear();
        Armazem<R>().porCodigo.clear();
    }
    // Records of the class that writes received, in order.
    template <class R>
    const std::vector<R>& Gravados() {
        return Armazem<R>().gravados;
    }

    // The next `vezes` calls of the operation (every call when negative) fail
    // with the status; server 0 takes the operation's own server code.
    void DefineFalha(std::string_view operacao, long status, uint32_t servidor = 0, int vezes = -1);
    // The operation answers with a warning only, as a back end that does not
    // offer it.
    void DefineAviso(std::string_view operacao, uint32_t numeroMensagem);
    // The operation fails with the status and the refusal's message number
    // in the error record, as the report server refuses a report.
    void DefineRecusa(std::string_view operacao, long status, uint32_t mensagem);
    void LimpaRoteiro();

    int Chamadas(std::string_view operacao) const;
    int TotalChamadas() const;
    // The number arguments (record numbers, detail masks...) of the last call.
    std::vector<uint64_t> UltimosNumeros(std::string_view operacao) const;

    // Hand-overs of coupons to the ERP (GeraIntegracaoCupomFiscal): what each
    // call asked for, and the error texts every call answers with.
    struct IntegracaoCupomFiscal {
        std::vector<uint64_t> chaves;
        uint8_t integrarEstoque = 0;
        uint8_t integrarFinanceiro = 0;
    };
    std::vector<IntegracaoCupomFiscal> integracoesCupomFiscal;
    std::vector<std::string> errosIntegracaoCupomFiscal;

    // Positions that coupon position searches answer, and the filters they
    // received.
    std::vector<_REG_QH_POSICAO_CUPOMPS> posicoesCupom;
    std::vector<_REG_QH_FILTRO_CUPOMPS> filtrosCupom;
    // Filters that received-cheque searches received.
    std::vector<_REG_QH_FILTRO_CHEQUE_RECEBIDOPS> filtrosCheque;

    // Status that the back ends' initialisation answers (0 by default).
    long statusInicializacao = 0;
    // Back ends made, initialisations and the kind and data of the last one.
    int backEndsCriados = 0;
    int backEndsDestruidos = 0;
    int inicializacoes = 0;
    bool ultimoLocal = false;
    std::string ultimaEmpresa;
    uint32_t ultimoUsuario = 0;
    int32_t ultimaSessao = 0;

    // Taken by the back ends made from this data for each call: a server
    // runs logins on back ends of their own beside the sessions' calls.
    std::recursive_mutex trava;

    // Used by CQHAcessoTeste.
    struct Roteiro {
        long status = 0;
        uint32_t servidor = 0;
        int vezes = 0;
        uint32_t aviso = 0;
        uint32_t mensagemRecusa = 0;
    };
    void RegistraChamada(EOperacaoAcesso operacao, std::vector<uint64_t> numeros);
    // The scripted answer of this call, consumed; status 0 and aviso 0: none.
    Roteiro ProximoRoteiro(EOperacaoAcesso operacao);

    struct ArmazemBase {
        virtual ~ArmazemBase() = default;
    };
    template <class R>
    struct ArmazemDe : ArmazemBase {
        std::map<uint32_t, R> porNumero;
        std::map<std::string, R> porCodigo;
        std::vector<R> gravados;
    };
    template <class R>
    ArmazemDe<R>& Armazem();

private:
    static EOperacaoAcesso Operacao(std::string_view nome);

    std::unordered_map<std::type_index, std::unique_ptr<ArmazemBase>> m_armazens;
    std::map<EOperacaoAcesso, Roteiro> m_roteiros;
    std::map<EOperacaoAcesso, int> m_chamadas;
    std::map<EOperacaoAcesso, std::vector<uint64_t>> m_numeros;
};

template <class R>
CDadosAcessoTeste::ArmazemDe<R>& CDadosAcessoTeste::Armazem() {
    auto& armazem = m_armazens[std::type_index(typeid(R))];
    if (!armazem) armazem = std::make_unique<ArmazemDe<R>>();
    return static_cast<ArmazemDe<R>&>(*armazem);
}
