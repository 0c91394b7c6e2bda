#pragma once
// Test and demo control of an emulated fiscal printer: switch it off and on,
// run the paper near its end or out, make the Nth next call of an operation
// fail with a given error, set its clock, open or close its drawer. Each
// control is a line added to "<serie>.controle" in the printer's folder; the
// printer applies and removes the file at its next command, so a demo can
// write the same lines by hand (see README.md).

#include <cstdint>
#include <string>

class ControleSimulador {
public:
    enum class Papel { Normal, PoucoPapel, SemPapel };

    // The printer the settings name (folder and serial of the emulator).
    ControleSimulador();
    ControleSimulador(std::string pasta, std::string serie);

    bool Liga();
    bool Desliga();
    bool DefinePapel(Papel papel);
    // The nth next call of the operation (a method name of the printer
    // connection, such as "VenderItem"; n from 1) fails with `erro`.
    bool FalhaNaChamada(const std::string& operacao, uint32_t n, uint32_t erro);
    // Clears the injected faults and delays.
    bool LimpaFalhas();
    // Every next call of the operation waits ms milliseconds (through the
    // clock seam) before it runs; 0 removes the delay.
    bool DefineAtraso(const std::string& operacao, uint32_t milissegundos);
    // The printer's clock reads this date (yyyymmdd) and time (hhmmss) now
    // and runs on from there with the clock seam.
    bool DefineRelogio(uint32_t data, uint32_t hora);
    bool DefineGaveta(bool aberta);

    std::string ArquivoBobina() const { return pasta_ + "/" + serie_ + "_bobina.txt"; }
    std::string ArquivoEstado() const { return pasta_ + "/" + serie_ + ".estado"; }
    const std::string& Serie() const { return serie_; }
    const std::string& Pasta() const { return pasta_; }

private:
    bool Acrescenta(const std::string& linha);

    std::string pasta_, serie_;
};
