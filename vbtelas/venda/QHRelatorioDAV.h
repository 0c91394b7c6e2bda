#pragma once
// CQHRelatorioDAV: the text lines of a DAV (or DAV of a service order)
// printed as a management report, which the fiscal reports supply. Their
// generator registers itself with SetFabrica; tests hand the engine a fake.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CQHBufferDados;
class CQHDadosCupomNaoFiscal;

class CQHRelatorioDAV {
public:
    virtual ~CQHRelatorioDAV() = default;

    // On the given connections, with company, user and session; negative =
    // error.
    virtual long Inicializa(CQHBufferDados* conexoes, const std::string& empresa,
                            uint32_t usuario, int32_t sessao) = 0;
    // The lines of the document; false leaves the reason in the last-error
    // record of the connections.
    virtual bool GerarRelatorio(const CQHDadosCupomNaoFiscal& documento,
                                std::vector<std::string>& linhas) = 0;

    using Fabrica = std::function<std::unique_ptr<CQHRelatorioDAV>()>;
    static void SetFabrica(Fabrica fabrica) { FabricaRegistrada() = std::move(fabrica); }
    // Null when nothing is registered.
    static std::unique_ptr<CQHRelatorioDAV> Cria() {
        const Fabrica& f = FabricaRegistrada();
        return f ? f() : nullptr;
    }

private:
    static Fabrica& FabricaRegistrada() {
        static Fabrica fabrica;
        return fabrica;
    }
};
