#pragma once
// CQHArquivoRegistrosPAF: what the day closing needs of the PAF registers
// file of a printer's day, which the fiscal files supply. Their generator
// registers itself with SetFabrica; tests hand the engine a fake.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CQHBufferDados;

class CQHArquivoRegistrosPAF {
public:
    virtual ~CQHArquivoRegistrosPAF() = default;

    // Company, user and session, on the engine's connections; negative =
    // error.
    virtual long Inicializa(CQHBufferDados* conexoes, const std::string& empresa,
                            uint32_t usuario, int32_t sessao) = 0;
    // Writes the file of one printer for the dates (every other parameter
    // zero, no list of printers).
    virtual bool GerarArquivo(uint32_t ecf, uint32_t dataInicial, uint32_t dataFinal) = 0;
    // The path of the file written.
    virtual std::string GetNomeArquivo() const = 0;
    // Whether the file of one printer's day is there (a closing stopped
    // between the Z and the file leaves it missing); true when it cannot
    // tell, so that nothing is made twice.
    virtual bool ExisteArquivo(uint32_t /*ecf*/, uint32_t /*data*/) { return true; }
    // Why the last GerarArquivo failed, as the operator reads it; empty when
    // there is nothing to add to the plain failure message.
    virtual std::string GetMotivoFalha() const { return {}; }

    using Fabrica = std::function<std::unique_ptr<CQHArquivoRegistrosPAF>()>;
    static void SetFabrica(Fabrica fabrica) { FabricaRegistrada() = std::move(fabrica); }
    // Null when nothing is registered.
    static std::unique_ptr<CQHArquivoRegistrosPAF> Cria() {
        const Fabrica& f = FabricaRegistrada();
        return f ? f() : nullptr;
    }

private:
    static Fabrica& FabricaRegistrada() {
        static Fabrica fabrica;
        return fabrica;
    }
};
