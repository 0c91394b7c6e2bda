#pragma once
// CQHReplicacaoOperador: what the operator change needs of the till's
// replication control file ("QHCTRREP.DAT"), whose layout belongs to the
// synchronisation controller. The engine reads the file, keeps the operator
// it names as the previous one, sets the new operator and the date and time
// of the change, and writes it back. The synchronisation side registers its
// implementation with SetFabrica; tests hand the engine a fake.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CQHReplicacaoOperador {
public:
    virtual ~CQHReplicacaoOperador() = default;

    // Company, user and session of the till; negative = error.
    virtual long Inicializa(const std::string& empresa, uint32_t usuario, int32_t sessao) = 0;
    // Reads the control file into the held record; negative = failure (the
    // reason in the last-error record of the caller's connections).
    virtual long LerArquivoControle() = 0;
    // Writes the held record back; negative = failure.
    virtual long GravarArquivoReplicacao() = 0;

    // The operator (user key) the held record names.
    virtual uint32_t GetOperador() const = 0;
    virtual void SetOperador(uint32_t usuario) = 0;
    // Date (yyyymmdd) and time (hhmmss) of the operator change.
    virtual void SetDataHoraTroca(uint32_t data, uint32_t hora) = 0;

    // The implementation the engine creates when it was given none; no
    // factory registered makes the change fail.
    using Fabrica = std::function<std::unique_ptr<CQHReplicacaoOperador>()>;
    static void SetFabrica(Fabrica fabrica) { FabricaRegistrada() = std::move(fabrica); }
    static std::unique_ptr<CQHReplicacaoOperador> Cria() {
        const Fabrica& f = FabricaRegistrada();
        return f ? f() : nullptr;
    }

private:
    static Fabrica& FabricaRegistrada() {
        static Fabrica fabrica;
        return fabrica;
    }
};
