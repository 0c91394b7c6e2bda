#include "plataforma/DriverBalanca.h"

#include "plataforma/BibliotecaDinamica.h"
#include "plataforma/DriverImpressora.h"
#include "plataforma/Registro.h"

#ifndef VB_VBPESAGEM_PADRAO
#define VB_VBPESAGEM_PADRAO ""
#endif

namespace {

// The scale of a library that cannot be used: every call fails.
class ConexaoBalancaIndisponivel final : public CQHConexaoBalanca {
public:
    explicit ConexaoBalancaIndisponivel(uint32_t erro) : erro_(erro) {}
    const char* GetNomeBalanca(uint32_t) const override { return ""; }
    bool InstanciaBalanca() override { return false; }
    // Reports success, unlike the calls around it: there is no scale to let go.
    bool LiberaBalanca() override { return true; }
    // Leaves the caller's structure unwritten, so its contents mean nothing after the false.
    bool FazLeitura(REG_VBPESAGEM_LEITURA*) override { return false; }
    bool GetConfiguracoes(REG_VBPESAGEM_CONFIGURACOES*) override { return false; }
    bool SetConfiguracoes(const REG_VBPESAGEM_CONFIGURACOES*) override { return false; }
    uint32_t GetCodigoUltimoErro() const override { return erro_; }

private:
    uint32_t erro_;
};

}  // namespace

void DestroiConexaoBalanca::operator()(CQHConexaoBalanca* conexao) const {
    if (destroi) {
        destroi(conexao);
    } else {
        delete conexao;
    }
}

std::string DriverBalanca::CaminhoBiblioteca() {
    auto v = Registro::LeTexto(Colmeia::Maquina, kChave, kNomeBiblioteca);
    // An empty setting counts as no setting and falls back to the built-in path.
    return v && !v->empty() ? *v : std::string(VB_VBPESAGEM_PADRAO);
}

PtrConexaoBalanca DriverBalanca::CriaConexao() {
    auto indisponivel = [](uint32_t erro) {
        return PtrConexaoBalanca(new ConexaoBalancaIndisponivel(erro), DestroiConexaoBalanca{});
    };
    auto biblioteca = std::make_shared<BibliotecaDinamica>();
    if (!biblioteca->Abre(CaminhoBiblioteca())) {
        return indisponivel(DriverImpressora::kErroBibliotecaNaoCarregada);
    }
    auto versao = biblioteca->Funcao<uint32_t (*)()>("VbPesagem_VersaoInterface");
    auto cria = biblioteca->Funcao<CQHConexaoBalanca* (*)()>("VbPesagem_CriaConexaoBalanca");
    auto destroi =
        biblioteca->Funcao<void (*)(CQHConexaoBalanca*)>("VbPesagem_DestroiConexaoBalanca");
    // The null tests come first, so versao is called only once it is known to exist.
    if (!versao || !cria || !destroi || versao() != kVersaoInterfaceVbPesagem) {
        return indisponivel(DriverImpressora::kErroBibliotecaIncompativel);
    }
    CQHConexaoBalanca* conexao = cria();
    if (!conexao) return indisponivel(DriverImpressora::kErroBibliotecaNaoCarregada);
    return PtrConexaoBalanca(conexao, DestroiConexaoBalanca{std::move(biblioteca), destroi});
}
