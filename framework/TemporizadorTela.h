#pragma once
// A one-shot window timer as the screens' logic sees it, so that tests fire
// it themselves instead of waiting. The wx one runs on the UI thread.

#include <functional>
#include <memory>

class TemporizadorTela {
public:
    virtual ~TemporizadorTela() = default;
    // (Re)starts the count; the handler runs once when it ends.
    virtual void Inicia(int milissegundos) = 0;
    virtual void Para() = 0;
    virtual bool Ativo() const = 0;

    void SetAoDisparar(std::function<void()> aoDisparar) { m_aoDisparar = std::move(aoDisparar); }

protected:
    void Dispara() {
        if (m_aoDisparar) m_aoDisparar();
    }

private:
    std::function<void()> m_aoDisparar;
};

// A TemporizadorTela over wxTimer.
std::unique_ptr<TemporizadorTela> CriaTemporizadorWx();
